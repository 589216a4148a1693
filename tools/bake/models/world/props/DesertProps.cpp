/*
 * Builds the desert's own props and registers them, together with rocks and cars from the shared
 * builders. Each builder returns a near and a far version; the cacti, palm and rock pillar do so
 * by running one lambda twice with different detail, the buildings by way of Walls, Add and
 * Detail. AddDesertProps then files the results under a kind and a name, and PropsOf later finds
 * them by that kind. Names must differ within the region, or the registration throws.
 */
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

constexpr Hex kRust = 0xb4502e, kOchre = 0xeb9c58, kTimber = 0x8a5a36, kCactus = 0x3f8f4f, kCactusTip = 0x7cc066;

Versions Saguaro(float height) {
    // Straight up to one radius below the top, then a cone, so the end is closed, unlike that of a
    // Post.
    const auto limb = [](float radius, float length, int sides) {
        return Lathe({{radius, 0}, {radius, length - radius}, {0, length}}, sides).Flat();
    };
    const auto grown = [&](int sides, bool elbows) {
        // All of this is in units of the height. The stem runs from -0.1 to 1, so a cactus of 7 m
        // has 0.7 m in the ground.
        Shape cactus = limb(0.075f, 1.1f, sides).At(0, -0.1f, 0);
        for (const Vec2& arm : {Vec2(0.23f, 0.36f), Vec2(-0.21f, 0.5f)}) {
            cactus += (elbows ? limb(0.055f, 0.4f, 4) : Post(0.055f, 0.38f, 3)).At(arm.x, arm.y - 0.03f, 0);
            // The level part of the arm. At 84 degrees it rises slightly, and the extra 0.03
            // carries it past the middle of the upright part, so that no gap shows at the bend.
            cactus += Post(0.055f, std::abs(arm.x) + 0.03f, elbows ? 4 : 3)
                          .Turned(0, 0, arm.x > 0 ? -84 : 84)
                          .At(0, arm.y - 0.03f, 0);
        }
        return cactus.Graded(kCactus, kCactusTip).Scaled(height);
    };
    return {grown(6, true), grown(3, false)};
}

Versions Palm() {
    // Two triangles that share an edge: the leaf climbs to 0.6, then droops to -0.9 at its tip.
    // The crown adds a copy turned inside out, so that it shows from below too.
    const Shape leaf = Polygon({{0, 0, 0}, {-0.7f, 0.6f, 1.8f}, {0.7f, 0.6f, 1.8f}}) +
                       Polygon({{-0.7f, 0.6f, 1.8f}, {0, -0.9f, 3.9f}, {0.7f, 0.6f, 1.8f}});
    const auto crown = [&](int leaves) {
        return (leaf + leaf.InsideOut()).Around(leaves).Graded(0x5db54a, 0x2f8a3c).At(0.9f, 7.6f, 0);
    };
    // Both trunks must end where the crown hangs, near (0.9, 7.6). The straight one gets there by
    // its lean: 8.7 m at 6 degrees ends at x = 0.91, y = 7.65.
    return {Tube({{0, -1, 0}, {0.2f, 3.5f, 0}, {0.9f, 7.7f, 0}}, 0.28f, 4).Painted(0xa87b4a) + crown(7),
            Post(0.28f, 8.7f, 3).Turned(0, 0, -6).At(0, -1, 0).Painted(0xa87b4a) + crown(4)};
}

/// A pillar of banded rock with a cap.
Versions Hoodoo(float height, float radius, uint32_t seed) {
    const Outline profile{{1.25f, -0.2f}, {0.8f, 0.25f}, {0.72f, 0.55f}, {0.5f, 0.78f},
                          {0.82f, 0.86f}, {0.7f, 1},     {0, 1.02f}};
    // One colour for each step between two points of the profile: seven points, six bands. A
    // further point needs a further colour, or the loop reads past the end.
    constexpr Hex kBands[]{kRust, 0xd9773e, 0xc45f34, kOchre, 0xc45f34, kOchre};
    const auto pillar = [&](int sides) {
        Shape rock;
        for (size_t i = 1; i < profile.size(); ++i)
            rock += Lathe({profile[i - 1], profile[i]}, sides).Painted(kBands[i - 1]);
        // Roughened after the scaling, so the bumps are a tenth of the radius in metres: 0.65 on a
        // pillar of radius 6.5.
        return rock.Scaled({radius, height, radius}).Roughened(radius * 0.1f, seed);
    };
    return {pillar(6), pillar(4)};
}

Versions Adobe(Hex wall, Hex door) {
    const Glazing small{.floors = 1,
                        .columns = 2,
                        .sideColumns = 2,
                        .size = {1.1f, 1.2f},
                        .sill = 1.3f,
                        .glass = 0x3a3040,
                        .frame = door};
    Versions house;
    // The upper storey starts at 3.8, the top of the lower one. As that is above 0, Walls gives it
    // no footing, which would otherwise reach down into the room below.
    house.Walls({11, 3.8f, 8}, wall, small)
        .Walls({5.5f, 3.1f, 6}, wall, small, {-2.2f, 3.8f, -0.8f})
        .Add(Patch({1.3f, 2.4f}, {0, 0, 4.06f}, door));
    house.Detail(Post(0.14f, 0.8f, 3).Painted(kTimber).Turned(90, 0).At(-4.5f, 3.3f, 4).Repeated(7, {1.5f, 0, 0}));
    // The awning's posts stand on the lower roof: 3.8 + 2.2 = 6, the underside of the cloth.
    return house.Detail(Block({4.4f, 0.12f, 4}).Painted(0xd9452b).At(3, 6, 0) +
                        Post(0.08f, 2.2f, 3).Painted(kTimber).At(5, 3.8f, -1.8f).Repeated(2, {0, 0, 3.6f}));
}

/// A timber store with a tall false front and a porch.
Versions Storefront(Hex wall) {
    Versions store;
    store.Walls({9, 4.6f, 8}, wall, {.floors = 1, .columns = 2, .size = {1.8f, 1.4f}, .glass = 0x3a3040}, {0, 0, -1});
    store.Add(Extrude({{-4.7f, 4.6f},
                       {-4.7f, 6.4f},
                       {-2.4f, 6.4f},
                       {-2.4f, 7.6f},
                       {2.4f, 7.6f},
                       {2.4f, 6.4f},
                       {4.7f, 6.4f},
                       {4.7f, 4.6f}},
                      0.3f)
                  .Painted(wall)
                  .At(0, 0, 2.9f));
    // The tilt lowers the porch roof towards the street, to about 3.02 at z = 5.2, where the posts
    // end at y = 3.
    store.Add(Block({9.8f, 0.18f, 2.6f}).Painted(kTimber).Turned(10, 0).At(0, 3.2f, 4.2f) +
              Patch({5.4f, 1.2f}, {0, 4.9f, 3.12f}, 0xf5ead2));
    // The front is built in layers a few centimetres apart: wall at 3, door at 3.06, sign at 3.12,
    // its marks at 3.17. Keep that order, or one hides or flickers through another.
    return store.Detail(Post(0.12f, 4).Painted(0xf5ead2).At(-4.5f, -1, 5.2f).Repeated(4, {3, 0, 0}) +
                        Patch({1.3f, 2.3f}, {0, 0, 3.06f}, 0x4a2e1c) +
                        Patch({0.6f, 0.6f}, {-1.8f, 5.2f, 3.17f}, kRust).Repeated(5, {0.9f, 0, 0}));
}

Versions FillingStation() {
    Versions station;
    station.Walls({9, 3.6f, 4}, 0xf5ead2, {.floors = 1, .columns = 3, .sideColumns = 1, .size = {2, 1.6f}},
                  {0, 0, -3.2f});
    // The pillars end at 4.4, inside the canopy, whose underside is at 4.2, so their open tops
    // stay hidden.
    station.Add(Box({11, 0.8f, 7}).Painted(0xe23d33).Capped(0xf5ead2).At(0, 4.6f, 1.6f) +
                Post(0.2f, 5.4f).Painted(0xf5ead2).At(4, -1, 3).Mirrored());
    station.Add(Post(0.14f, 10, 3).Painted(0x8d97a5).At(6.2f, -1, 4.8f) +
                Cylinder(1.3f, 0.3f, 8).Painted(0xffc629).Turned(0, 0, 90).At(6.35f, 9.6f, 4.8f));
    return station.Detail(
        (Block({0.8f, 1.7f, 0.6f}).Painted(0x1fa6a0) + Patch({0.55f, 0.45f}, {0, 1.05f, 0.34f}, 0xffffff))
            .At(1.5f, -0.1f, 3)
            .Mirrored());
}

Versions WaterTower() {
    // Each leg leans inwards by 5 degrees and ends near x = 2.05, y = 9.45, just inside the tank.
    // At 4.5 it has come in to 2.49, which is why the brace has a radius of 2.5.
    const Shape leg = Post(0.2f, 12, 3).Turned(0, 0, 5).At(3.1f, -2.5f, 0).Around(4) + Post(2.5f, 0.3f).At(0, 4.5f, 0);
    return Versions().Add(leg.Painted(kTimber) +
                          Lathe({{0, 9.2f}, {2.9f, 9.2f}, {2.9f, 13.6f}}, 8).Flat().Graded(0x1f8f8a, 0x5cc9bf) +
                          Lathe({{3.3f, 13.6f}, {0, 15.4f}}, 8).Flat().Painted(kRust));
}

Versions PowerPole() {
    Versions pole;
    // The crossbar is a post laid along z, so it has to start at -1.3 to be centred on the pole.
    pole.Add((Post(0.13f, 7.4f, 3) + Post(0.08f, 2.6f, 3).Turned(90, 0).At(0, 6.6f, -1.3f)).Painted(kTimber));
    return pole.Detail(Post(0.07f, 0.3f, 3).Painted(0xdfeef0).At(0, 6.68f, -1.1f).Repeated(2, {0, 0, 2.2f}) +
                       Post(0.05f, 1.5f, 3).Painted(0x56627a).Turned(75, 0).At(0, 5.3f, 0) +
                       Pyramid({0.6f, 0.3f, 0.6f}).Painted(0x56627a).At(0, 5.5f, 1.5f));
}

Versions BarrelCacti() {
    const Shape one = Lump({1.1f, 1.1f, 1.1f}, 2, 6).Graded(kCactus, kCactusTip) +
                      Pyramid({0.3f, 0.25f, 0.3f}).Painted(0xff5d8f).At(0, 1.02f, 0);
    return {one + one.Scaled(0.65f).At(0.9f, 0, 0.4f), Pyramid(Vec3(1.1f)).Painted(kCactus)};
}

}  // namespace

void AddDesertProps(PropSet set) {
    // A shadow of 0 is spelt out here only to reach the argument after it; PropModel then draws no
    // patch.
    set.Add("Lamp", "PowerPole", PowerPole(), 0, 0.3f);
    set.Add("Verge", "YoungSaguaro", Saguaro(4.2f), 1.7f, 0.6f);
    set.Add("Verge", "BarrelCacti", BarrelCacti(), 1.4f);
    set.Add("Verge", "Sagebrush", Rocks(1.7f, 0x7d8a45, 0xb9bd6e, 1), 1.6f);
    set.Add("Verge", "Stones", Rocks(1.9f, kRust, kOchre, 2), 1.8f, 1.2f);
    set.Add("House", "Adobe", Adobe(0xf0c08a, 0x1fa6a0), 9);
    set.Add("House", "WhiteAdobe", Adobe(0xfaecd4, 0x2f6fb5), 9);
    set.Add("House", "Tavern", Storefront(0xb9553c), 8);
    set.Add("House", "Store", Storefront(0x5f9c95), 8);
    set.Add("House", "FillingStation", FillingStation(), 8);
    set.Add("Tower", "WaterTower", WaterTower());
    set.Add("Tower", "Butte", Hoodoo(22, 6.5f, 1));
    set.Add("Tree", "Saguaro", Saguaro(7), 2.6f);
    set.Add("Tree", "OldSaguaro", Saguaro(5.5f), 2.2f);
    set.Add("Tree", "Palm", Palm(), 3.4f);
    set.Add("Tree", "Hoodoo", Hoodoo(8, 2, 2), 3.8f);
    set.Add("Clutter", "Boulders", Rocks(4, kRust, kOchre, 3), 3.4f);
    set.Add("Clutter", "Scrub", Rocks(2, 0x6f8442, 0xaab765, 4), 1.8f);
    set.Add("Boat", "Islet", Rocks(8, kRust, kOchre, 5));
    set.Add("Boat", "Stack", Hoodoo(11, 3, 6));
    // The trunks lean outwards: the crown at 1.5 + 0.9 = 2.4 gets its counterpart at -2.4.
    set.Add("Quay", "Palms", Versions().Add(Palm().near.At(1.5f, 0, 0).Around(2)));
    set.Add("Monument", "Needle", Hoodoo(10, 3.3f, 7), 6);
    AddCars(set, {0x1fa6a0, 0xd9452b, 0xffc629});
}

}  // namespace bake
