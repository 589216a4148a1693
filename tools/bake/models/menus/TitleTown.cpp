#include "bake/models/menus/MenuSets.h"
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

/// Of the road's centre line, in metres. The title scene drives round it clockwise.
constexpr float kRadius = 48;

struct Town {
    Shape solids, shadows;

    /// `count` props of a kind on a circle, taken in turn and facing the middle. `phase` is in steps of that circle.
    void Ring(const std::string& kind, int count, float radius, float phase, bool distant = false) {
        const auto props = PropsOf(Region::Town, kind);
        for (int i = 0; i < count; ++i) {
            const Prop& prop = *props[i % props.size()];
            const auto place = [&](const Shape& shape) {
                return shape.At(0, 0, -radius).Turned(0, 360 * (i + phase) / count);
            };
            solids += place(distant && !prop.far.triangles.empty() ? prop.far : prop.near);
            if (prop.shadow > 0) shadows += place(ShadowPatch(prop.shadow).At(0, 0.17f, 0));
        }
    }
};

Shape Street(const Route& road) {
    const auto side = [&](float way) {
        const auto strip = [&](Vec2 from, Vec2 to, Hex color) {
            return (way > 0 ? road.Sweep({from, to}) : road.Sweep({{-to.x, to.y}, {-from.x, from.y}})).Painted(color);
        };
        return strip({5, 0}, {5.05f, 0.15f}, 0xb9b6ad) + strip({5.05f, 0.15f}, {5.35f, 0.15f}, 0xf3f0e6) +
               strip({5.35f, 0.15f}, {7.5f, 0.15f}, 0xd9d2c2) +
               strip({7.5f, 0.15f}, {way > 0 ? kRadius : 200, 0.15f}, 0x72bd4c);
    };
    return road.Sweep({{-5, 0}, {5, 0}}).Painted(0x636b7c) + side(1) + side(-1);
}

Shape Markings(const Route& road) {
    const Shape crossing = Ground({0.6f, 3}).At(-3.85f, 0.02f, 0).Repeated(8, {1.1f, 0, 0});
    const Shape joints = road.Lined(Ground({2.1f, 0.06f}).Painted(0xb9b2a2).At(6.42f, 0.16f, 0).Mirrored(), 2);
    return joints + road.Marking(0, 0.2f, 2.5f) + road.Lined(crossing, 100);
}

}  // namespace

Model TitleTown() {
    const Route road = Route({-kRadius, 0, 0}).Bend(360, kRadius, 0, 3);
    Town town;
    town.Ring("Lamp", 16, kRadius + 7, 0.25f);
    town.Ring("Verge", 42, kRadius + 10, 0.5f);
    town.Ring("House", 21, kRadius + 20, 0);
    town.Ring("Tree", 21, kRadius + 28, 0.5f);
    town.Ring("Tower", 9, kRadius + 44, 0.3f, true);
    town.Ring("Tree", 44, kRadius + 56, 0, true);
    // The camera travels over the inner verge, which is left bare.
    town.Ring("Clutter", 20, kRadius - 13, 0);
    town.Ring("Tree", 14, kRadius - 19, 0.5f);
    return Model()
        .Add("Town", town.solids + Street(road))
        .Add("Town", Markings(road), "Marking")
        .Add("Town", town.shadows, "Shadow");
}

}  // namespace bake
