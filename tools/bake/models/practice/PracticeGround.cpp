/*
 * Lays out a test ground with a long straight that ends at a wall, a separate circular road, a
 * slope and a kerb beside the straight, and trees. Flat holds the drivable ground, Solids the
 * raised obstacles and Planted the scenery.
 */
#include "bake/models/practice/PracticeGround.h"

#include "bake/mesh/Kit.h"

// The driving tests know these places: change them together.
namespace bake {
namespace {

constexpr Hex kGrass = 0x7cc257;
constexpr Hex kTarmac = 0x666d7a;
constexpr Hex kPaint = 0xf6f3e8;
constexpr Hex kConcrete = 0xcfcabf;
// Both the end of the straight and the near face of the wall.
constexpr float kWallZ = 620;
constexpr float kSlopeDegrees = 8;

Shape Road(const Route& route) {
    const Shape dash = Ground({0.2f, 3}).At(0, 0.02f, 0);
    const Shape lines = route.Sweep({{-4.8f, 0.02f}, {-4.6f, 0.02f}}) + route.Sweep({{4.6f, 0.02f}, {4.8f, 0.02f}}) +
                        route.Lined(dash, 8);
    return route.Sweep({{-5, 0}, {5, 0}}).Painted(kTarmac) + lines.Painted(kPaint);
}

Shape Flat() {
    const Shape grass = Ground({1400, 1800}, 36).Painted(kGrass).Mottled(0.03f).At(0, -0.08f, 300);
    // The straight starts at z = -30, so its length adds 30 to end at the wall. The grass lies
    // 0.08 lower, which lets the roads cover it.
    return Road(Route({0, 0, -30}).Straight(kWallZ + 30)) + Road(Route({-75, 0, 50}).Bend(360, 30, 0, 5)) + grass;
}

/// Up, along and down again, beside the straight.
Shape Slope() {
    // 70 * tan(8 degrees) is about 9.84 of height. With the level 20 on top, the slope is 160 long
    // and runs from z = 20 to 180.
    const float run = 70, rise = run * std::tan(glm::radians(kSlopeDegrees));
    const Outline side = {{0, 0}, {run, rise}, {run + 20, rise}, {2 * run + 20, 0}};
    return Extrude(side, 12).Turned(0, -90).Painted(kConcrete).Capped(kTarmac).At(30, 0, 20);
}

Shape Solids() {
    const Shape kerb = Block({5, 0.15f, 30}).Painted(kConcrete).At(7.5f, 0, 45);
    const Shape stripes = Block({2, 3, 1}).Painted(0xe5533d) + Block({2, 3, 1}).Painted(kPaint).At(2, 0, 0);
    // Ten pairs of blocks, each 4 wide, span x = -20 to 20. The 0.5 is half a block's depth.
    return Slope() + kerb + stripes.Repeated(10, {4, 0, 0}).At(-19, 0, kWallZ + 0.5f);
}

Shape Tree() {
    return Cylinder(0.3f, 2.5f, 5).Painted(0x7a5230) +
           Sphere(2.2f, 7).Roughened(0.25f).Flat().Graded(0x2f8a44, 0x6cc24f).At(0, 4, 0);
}

/// A copy of `tree` wherever one stands.
Shape Planted(const Shape& tree) {
    const Shape grove = tree + tree.Scaled(1.3f).At(6, 0, 4) + tree.Scaled(0.8f).At(-3, 0, 7);
    // Used for the trees and again for their shadows, so the two always match. The right-hand row
    // starts at z = 195, beyond the slope's end.
    return grove.At(-45, 0, 48) + grove.At(52, 0, 30) + tree.At(-14, 0, 8) + tree.At(16, 0, 12) +
           grove.Repeated(12, {0, 0, 45}).At(-20, 0, 95) + grove.Repeated(10, {0, 0, 45}).At(15, 0, 195);
}

}  // namespace

void AddPracticeGroundJob(Bakery& bakery) {
    AddModel(bakery, "PracticeGround", "models/practice", [] {
        return Model()
            .Add("Flat", Flat())
            .Add("Solids", Solids())
            .Add("Scenery", Planted(Tree()))
            .Add("Scenery", Planted(ShadowPatch(2.8f).At(0, 0.03f, 0)), "Shadow");
    });
}

}  // namespace bake
