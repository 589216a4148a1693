#include "bake/models/world/props/Pieces.h"

namespace bake {

Shape Post(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {radius, height}}, sides);
}

Shape Pyramid(Vec3 size) {
    return Lathe({{std::sqrt(0.5f), 0}, {0, 1}}, 4).Scaled(size).Flat();
}

Shape Lump(Vec3 size, uint32_t seed, int sides) {
    return Lathe({{0.5f, -0.2f}, {0.46f, 0.55f}, {0, 1}}, sides).Roughened(0.08f, seed).Scaled(size).Flat();
}

Shape GableRoof(Vec3 size, Hex roof, Hex wall, float overhang, float thickness) {
    const float x = size.x / 2, z = size.z / 2, drop = overhang * size.y / x;
    const Shape gable = Polygon({{x, 0, z}, {0, size.y, z}, {-x, 0, z}}).Painted(wall);
    const Vec3 eave{x + overhang, thickness - drop, z + overhang}, ridge{0, size.y + thickness, z + overhang};
    const Vec3 back{1, 1, -1}, down{0, -thickness, 0};
    const Shape slope = Polygon({ridge * back, ridge, eave, eave * back}).Painted(roof);
    const Shape verge = Polygon({ridge, ridge + down, eave + down, eave}).Painted(Shaded(Rgb(roof), 0.8f));
    const Shape fascia = Polygon({eave * back, eave, eave + down, eave * back + down}).Painted(Shaded(Rgb(roof), 0.8f));
    return (slope + fascia + verge + verge.Scaled(back)).Mirrored() + gable.Around(2);
}

Shape Patch(Vec2 size, Vec3 at, Hex color) {
    return Panel(size, {0, 0}, {0, 0}).Painted(color).At(at + Vec3(0, size.y / 2, 0));
}

Versions& Versions::Add(const Shape& shape) {
    near += shape;
    far += shape;
    return *this;
}

Versions& Versions::Detail(const Shape& shape) {
    near += shape;
    return *this;
}

Versions& Versions::Walls(Vec3 size, Hex color, const Glazing& glazing, Vec3 at) {
    const float footing = at.y > 0 ? 0 : 1.6f;
    Add(ShadeFoot(Block(size + Vec3(0, footing, 0)).Painted(color), 0.2f).At(at - Vec3(0, footing, 0)));
    for (const int yaw : {0, 90, 270}) {
        const Vec2 wall = yaw == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        const int columns = yaw == 0 ? glazing.columns : glazing.sideColumns;
        for (int i = 0; i < columns * glazing.floors; ++i) {
            const Vec3 foot{wall.x * ((i % columns + 0.5f) / columns - 0.5f),
                            glazing.sill + i / columns * glazing.storey, wall.y / 2};
            const bool lit = Noise(foot, yaw + color) * 0.5f + 0.5f < glazing.lit;
            const Shape pane = Patch(glazing.size, foot + Vec3(0, 0, 0.08f), glazing.glass);
            const Shape shown = lit ? pane.Graded(0xffb547, 0xffe7a3).Glowing() : pane.Edited([&](Vertex& v) {
                v.color = Shaded(v.color, v.position.y > foot.y + 0.1f ? 1.25f : 0.8f);
            });
            Add(shown.Turned(0, yaw).At(at));
            if (glazing.frame != 0)
                Detail(Patch(glazing.size + 0.36f, foot + Vec3(0, -0.18f, 0.04f), glazing.frame).Turned(0, yaw).At(at));
        }
    }
    return *this;
}

}  // namespace bake
