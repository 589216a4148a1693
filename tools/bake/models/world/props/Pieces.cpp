/*
 * Holds the small shapes and the building parts from which the props are put together. Versions
 * carries the near and the far model through a chain of calls: Add puts a shape in both, Detail in
 * the near one only, and Walls and Roof sort their parts between these two.
 */
#include "bake/models/world/props/Pieces.h"

namespace bake {

Shape Post(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {radius, height}}, sides);
}

Shape Pyramid(Vec3 size) {
    // With corners at the root of a half, about 0.71, the base has sides 1 long before the
    // scaling.
    return Lathe({{std::sqrt(0.5f), 0}, {0, 1}}, 4).Scaled(size).Flat();
}

Shape Lump(Vec3 size, uint32_t seed, int sides) {
    // Roughened before the scaling, so the bumps grow with the size.
    return Lathe({{0.5f, -0.2f}, {0.46f, 0.55f}, {0, 1}}, sides).Roughened(0.08f, seed).Scaled(size).Flat();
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

Versions& Versions::Roof(const GableRoof& roof, Vec3 at, float yaw) {
    // How far the slope falls over the overhang, so that it runs on in one plane. With a size of
    // 6.4 by 3.4 and an overhang of 0.15 that is 0.16, and the eave's upper edge lies at 0.25 -
    // 0.16 = 0.09. The width must not be 0.
    const float x = roof.size.x / 2, z = roof.size.z / 2, drop = roof.overhang * roof.size.y / x;
    const Vec3 eave{x + roof.overhang, roof.thickness - drop, z + roof.overhang};
    const Vec3 ridge{0, roof.size.y + roof.thickness, eave.z}, back{1, 1, -1}, down{0, -roof.thickness, 0};
    const Shape gable = Polygon({{x, 0, z}, {0, roof.size.y, z}, {-x, 0, z}}).Painted(roof.wall);
    const Shape slope = Polygon({ridge * back, ridge, eave, eave * back}).Painted(roof.color);
    const Shape verge = Polygon({ridge, ridge + down, eave + down, eave});
    const Shape edges = verge + verge.Scaled(back) + Polygon({eave * back, eave, eave + down, eave * back + down});
    Add((slope.Mirrored() + gable.Around(2)).Turned(0, yaw).At(at));
    return Detail(edges.Painted(Shaded(Rgb(roof.color), 0.8f)).Mirrored().Turned(0, yaw).At(at));
}

Versions& Versions::Walls(Vec3 size, Hex color, const Glazing& glazing, Vec3 at) {
    // Only walls that start at or below 0 get the extra 1.6 m underground.
    const float footing = at.y > 0 ? 0 : 1.6f;
    Add(ShadeFoot(Block(size + Vec3(0, footing, 0)).Painted(color), 0.2f).At(at - Vec3(0, footing, 0)));
    for (const int yaw : {0, 90, 180, 270}) {
        if (yaw == 180 && !glazing.allRound) continue;
        const Vec2 wall = yaw % 180 == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        const int columns = yaw % 180 == 0 ? glazing.columns : glazing.sideColumns;
        // With 0 columns the loop does not run, which also spares the division by them.
        for (int i = 0; i < columns * glazing.floors; ++i) {
            const int column = i % columns, storey = i / columns;
            // Centres the columns: a wall 9 m wide with two of them has windows at -2.25 and 2.25.
            const Vec3 foot{wall.x * ((column + 0.5f) / columns - 0.5f), glazing.sill + storey * glazing.storey,
                            wall.y / 2};
            // Place, side and wall colour feed the noise, so the pattern varies between them.
            const bool lit = Noise(foot, yaw + color) * 0.5f + 0.5f < glazing.lit;
            const Shape pane = Patch(glazing.size, foot + Vec3(0, 0, 0.08f), glazing.glass);
            const Shape shown = lit ? pane.Graded(0xffb547, 0xffe7a3).Glowing() : pane.Edited([&](Vertex& v) {
                v.color = Shaded(v.color, v.position.y > foot.y + 0.1f ? 1.25f : 0.8f);
            });
            // The far half of a side wall is hidden by the neighbours.
            const bool rear = !glazing.allRound && yaw != 0 && foot.x * (yaw == 90 ? 1 : -1) > 0;
            rear ? Detail(shown.Turned(0, yaw).At(at)) : Add(shown.Turned(0, yaw).At(at));
            if (glazing.frame != 0)
                Detail(Patch(glazing.size + 0.36f, foot + Vec3(0, -0.18f, 0.04f), glazing.frame).Turned(0, yaw).At(at));
        }
    }
    return *this;
}

}  // namespace bake
