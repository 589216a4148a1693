/*
 * Models the garage's furniture from simple solids and flat coloured panels. Small details are
 * panels set a little in front of the body behind them, which keeps the two surfaces apart. Rack
 * carries both the tyres and the goods, so its board heights fix where TyreRack and Shelves place
 * their contents. Pieces are built about x = 0, so a caller can shift them along a wall.
 */
#include "bake/models/menus/Workshop.h"

namespace bake {
namespace {

constexpr Hex kRubber = 0x2a2d38;
constexpr Hex kChrome = 0xdfe6f0;
constexpr Hex kWood = 0xd9a05b;
constexpr Hex kRed = 0xe8433f;
constexpr Hex kBlue = 0x2f8bf0;
constexpr std::array<Hex, 6> kTins{kRed, kAmber, 0x3dba2e, kBlue, 0xff8fb8, 0x1fb5ad};

Shape Front(Vec2 size, Vec3 at, Hex color) {
    return Panel(size).Painted(color).At(at);
}

Shape Tyre() {
    // The profile ends on its first point, which closes the ring round a hole of radius 0.3. It
    // lies flat, from y = 0 to 0.36.
    return Lathe({{0.3f, 0.06f}, {0.5f, 0}, {0.6f, 0.08f}, {0.6f, 0.28f}, {0.5f, 0.36f}, {0.3f, 0.3f}, {0.3f, 0.06f}},
                 10)
        .Painted(kRubber);
}

Shape Rack(float width, int levels, float pitch, Hex posts, Hex boards) {
    const Shape post = Block({0.12f, levels * pitch, 0.12f}).At(width / 2, 0, 0.1f).Repeated(2, {0, 0, 1});
    // Board tops lie at 0.26 + level * pitch. TyreRack and Shelves repeat these numbers and must
    // change with them.
    const Shape board = Box({width, 0.12f, 1.1f}).At(0, 0.2f, 0.6f).Repeated(levels, {0, pitch, 0});
    return post.Mirrored().Painted(posts) + board.Painted(boards);
}

Shape Drum(Hex color) {
    return Cylinder(0.48f, 1.3f, 10).Painted(color).Capped(0x8792ab) +
           Lathe({{0.49f, 0.48f}, {0.49f, 0.82f}}, 10).Painted(0xffffff);
}

Shape Spanner(float length) {
    // The head is at the origin and the shaft hangs down from it, so spanners of different lengths
    // line up at the top.
    return Front({0.08f, length}, {0, -length / 2, 0}, kChrome) + Front({0.2f, 0.16f}, {0, 0, 0}, kChrome);
}

}  // namespace

Shape Workbench() {
    Shape bench = Box({3.6f, 0.16f, 1.2f}).Painted(kWood).At(0, 1.2f, 0.6f) +
                  ShadeFoot(Block({1, 1.12f, 1}).Painted(kBlue)).At(1.2f, 0, 0.55f).Mirrored() +
                  Front({0.6f, 0.06f}, {1.2f, 0.3f, 1.07f}, kChrome).Repeated(3, {0, 0.3f, 0}).Mirrored() +
                  Box({3.6f, 1.6f, 0.1f}).Painted(0x8a5a33).At(0, 2.4f, 0.08f) +
                  Block({0.9f, 0.36f, 0.45f}, 0.05f).Painted(kRed).At(0.9f, 1.28f, 0.7f) +
                  Cylinder(0.16f, 0.4f, 6).Painted(kAmber).At(-1.1f, 1.28f, 0.7f);
    // Lengths grow from 0.5 to 1.05 while x goes from 1.5 to 0. At z = 0.15 they hang just in
    // front of the back board, whose face is at 0.13.
    for (int i = 0; i < 6; ++i) bench += Spanner(0.5f + 0.11f * i).At(1.5f - 0.3f * i, 2.95f, 0.15f);
    const Shape hammer = Front({0.09f, 0.8f}, {0, -0.4f, 0}, kAmber) + Front({0.42f, 0.2f}, {0, 0, 0.01f}, kRubber);
    return bench + hammer.At(-0.7f, 2.9f, 0.15f).Repeated(2, {-0.6f, -0.15f, 0});
}

Shape ToolChest(Hex color) {
    return ShadeFoot(Block({1.3f, 1.5f, 0.9f}, 0.06f).Painted(color).Capped(kRubber, 20)).At(0, 0.16f, 0.55f) +
           Front({1, 0.07f}, {0, 0.45f, 1.02f}, kChrome).Repeated(4, {0, 0.3f, 0}) +
           Block({0.16f, 0.18f, 0.7f}).Painted(kRubber).At(0.45f, 0, 0.55f).Mirrored();
}

Shape TyreRack() {
    const Shape standing = Tyre().Turned(0, 0, 90).Turned(0, 35);
    // A height of 0.86 is the board's top, 0.26, plus the tyre's radius of 0.6. The second row
    // adds the rack's pitch of 1.6.
    return Rack(4.4f, 2, 1.6f, kAmber, kSteel) +
           standing.At(-1.5f, 0.86f, 0.6f).Repeated(5, {0.8f, 0, 0}).Repeated(2, {0, 1.6f, 0});
}

Shape TyreStack(int tyres) {
    // The step of 0.36 is the height of one tyre, so they touch; the 0.02 makes the stack lean
    // slightly.
    return Tyre().Repeated(tyres, {0.02f, 0.36f, 0}).At(0, 0, 0.8f);
}

Shape Shelves(uint32_t seed) {
    Shape shelves = Rack(4.4f, 3, 1.15f, kBlue, 0xff8a2b);
    for (int level = 0; level < 3; ++level) {
        for (int place = 0; place < 4; ++place) {
            const Vec3 at(place * 1.02f - 1.53f, 0.26f + level * 1.15f, 0.65f);
            // Place and seed alone decide what stands here: a positive value gives a carton, lower
            // for a higher value, and anything else a pair of tins.
            const float chance = Noise(at, seed);
            // With seed 1, level 2 and place 3 the index is (3 + 4 + 1) % 6 = 2, the third colour.
            const Shape tin = Cylinder(0.2f, 0.5f, 6).Painted(kTins[(place + 2 * level + seed) % kTins.size()]);
            const Shape carton = Block({0.82f, 0.7f - 0.2f * chance, 0.8f}).Painted(kWood) +
                                 Front({0.3f, 0.18f}, {0.12f, 0.25f, 0.42f}, 0xffffff);
            shelves += (chance > 0 ? carton : tin.At(0.23f, 0, 0.2f).Mirrored()).At(at);
        }
    }
    return shelves;
}

Shape Drums() {
    // The upper drum stands at 1.3, the height of one drum, across the two below.
    return Drum(kRed).At(-0.52f, 0, 0.7f) + Drum(kBlue).At(0.52f, 0, 0.7f) + Drum(kAmber).At(0, 1.3f, 0.7f);
}

Shape Lockers() {
    const Shape locker = ShadeFoot(Block({0.78f, 2.6f, 0.8f}).Painted(0x1fb5ad)).At(0, 0, 0.4f) +
                         Front({0.45f, 0.05f}, {0, 2, 0.82f}, kSteel).Repeated(3, {0, 0.14f, 0}) +
                         Front({0.07f, 0.3f}, {-0.24f, 1.3f, 0.82f}, kChrome);
    return locker.Repeated(4, {0.82f, 0, 0}).At(-1.23f, 0, 0);
}

Shape Pump() {
    return ShadeFoot(Block({1.1f, 2.3f, 0.8f}, 0.12f).Painted(kRed)).At(0, 0, 0.6f) +
           Front({0.76f, 0.6f}, {0, 1.7f, 1.02f}, 0xd9f3ff).Glowing() + Front({0.86f, 0.14f}, {0, 1, 1.02f}, 0xffffff) +
           Tube(
               {{0.55f, 1.9f, 0.7f}, {0.85f, 1.5f, 0.7f}, {0.9f, 0.6f, 0.7f}, {0.72f, 0.5f, 0.8f}, {0.62f, 1.2f, 0.9f}},
               0.05f, 4)
               .Painted(kRubber);
}

Shape Planter() {
    return Lathe({{0.5f, 0}, {0.7f, 0.8f}, {0.6f, 0.8f}, {0, 0.7f}}, 8).Painted(0xf3eee2).Capped(0x5b3d26).At(0, 0, 1);
}

Shape TrafficCone() {
    // The white band follows the cone's slope a little outside it: at y = 0.36 the cone's radius
    // is 0.144 and the band's 0.155.
    return Block({0.6f, 0.06f, 0.6f}).Painted(0xff6a1f) + Cone(0.24f, 0.9f, 8).Painted(0xff6a1f) +
           Lathe({{0.155f, 0.36f}, {0.105f, 0.56f}}, 8).Painted(0xffffff);
}

}  // namespace bake
