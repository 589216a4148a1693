/*
 * Builds the props that are not tied to one region, each as a near shape and a cheaper far one.
 * Cars, the boat and the jetty gather their parts with Add, which fills both, and Detail, which
 * fills the near one alone; the trees, rocks, lamp and bench return the pair directly, near first.
 * Trees are drawn one unit high and then scaled, so their proportions hold at any height. AddCars
 * is the one function here that registers what it builds.
 */
#include "bake/models/world/props/Props.h"

namespace bake {
namespace {

constexpr Hex kBark = 0x7a5230, kPlanks = 0xb58a58, kGlass = 0x2f4763;

/// A body on four wheels with its lamps, 4.4 m long; `cabin` is the outline of its glass, in (z, y).
Versions Car(Hex color, const Outline& cabin, const Shape& load = {}) {
    // Extrude takes the outline along x; the turn by -90 brings that onto z, so the end at 2.2
    // becomes the front.
    const Outline side{{-2.2f, 0.32f}, {-2.2f, 0.98f}, {1.2f, 1.02f}, {2.1f, 0.86f}, {2.2f, 0.32f}};
    const Shape wheel = Cylinder(0.37f, 0.26f, 8).Painted(0x22242b) +
                        Cone(0.2f, 0.05f, 6).Without({0, -1, 0}).Painted(0xd5d9e0).At(0, 0.26f, 0);
    // The red lamp is turned half round, which puts it at z = -2.22, just clear of the tail at
    // -2.2. In one plane the two would flicker.
    const Shape lamps = Patch({0.4f, 0.2f}, {0.58f, 0.58f, 2.19f}, 0xfff6d0) +
                        Patch({0.4f, 0.18f}, {0.58f, 0.68f, 2.22f}, 0xe8291f).Turned(0, 180);
    Versions car;
    car.Add(ShadeFoot(Extrude(side, 1.8f).Turned(0, -90).Without({0, -1, 0}).Painted(color)) + load);
    car.Add(Extrude(cabin, 1.62f).Turned(0, -90).Without({0, -1, 0}).Painted(kGlass).Capped(color, 20))
        .Add(lamps.Glowing().Mirrored());
    // The axle sits 0.37 up, the wheel's radius, so the tyre touches y = 0. One copy 2.7 further
    // on gives z = -1.35 and 1.35.
    return car.Detail(wheel.Turned(0, 0, -90).At(0.68f, 0.37f, -1.35f).Repeated(2, {0, 0, 2.7f}).Mirrored() +
                      Box({1.86f, 0.16f, 0.2f}).Painted(0x3a3e48).At(0, 0.38f, 2.17f).Around(2));
}

}  // namespace

Versions Broadleaf(float height, Hex dark, Hex light, uint32_t seed) {
    const Outline ball{{0, -0.85f}, {0.85f, -0.45f}, {0.95f, 0.25f}, {0.5f, 0.82f}, {0, 0.95f}};
    const Shape crown = Lathe(ball, 6).Roughened(0.12f, seed).Scaled(0.34f).At(0, 0.66f, 0) +
                        Lathe({{0, -0.9f}, {0.95f, -0.35f}, {0.8f, 0.55f}, {0, 1}}, 5)
                            .Roughened(0.1f, seed + 1)
                            .Scaled(0.2f)
                            .At(0.24f, 0.5f, 0.1f);
    // Spans about the same height as the crown, 0.35 to 0.99, so the tree keeps its size when the
    // versions swap.
    const Shape outline = Lathe({{0, 0.35f}, {0.36f, 0.52f}, {0.3f, 0.86f}, {0, 0.99f}}, 4).Flat();
    // The trunk is added after the scaling, so it goes 1 m into the ground whatever the height. At
    // height 8 it ends at y = 4, hidden in the crown.
    const auto grown = [&](const Shape& leaves, int sides) {
        return leaves.Graded(dark, light).Mottled(0.04f, seed).Scaled(height) +
               Post(height * 0.04f, height * 0.5f + 1, sides).Painted(kBark).At(0, -1, 0);
    };
    return {grown(crown, 4), grown(outline, 3)};
}

Versions Conifer(float height, Hex dark, Hex light, Hex tips) {
    Shape tiers;
    for (int i = 0; i < 3; ++i) {
        // The feet lie at 0.13, 0.38 and 0.63 and each tip 0.38 above its foot, so every tier
        // starts inside the one below. The turn of 36 degrees is half a side of five and staggers
        // the corners.
        const float radius = 0.27f - 0.065f * i, foot = 0.13f + 0.25f * i;
        tiers += (Lathe({{radius, foot}, {radius * 0.62f, foot + 0.13f}}, 5).Graded(dark, light) +
                  Lathe({{radius * 0.62f, foot + 0.13f}, {0, foot + 0.38f}}, 5).Painted(tips))
                     .Turned(0, 36.0f * i);
    }
    const Shape outline = Lathe({{0.27f, 0.02f}, {0, 0.72f}}, 4).Graded(dark, tips) +
                          Lathe({{0.17f, 0.48f}, {0, 1}}, 4).Graded(light, tips);
    return {tiers.Flat().Scaled(height) + Post(height * 0.035f, height * 0.2f + 1, 3).Painted(kBark).At(0, -1, 0),
            outline.Flat().Scaled(height)};
}

Versions Rocks(float size, Hex dark, Hex light, uint32_t seed) {
    const Shape large = Lump(Vec3(1, 0.62f, 0.85f) * size, seed).Graded(dark, light);
    return {large + Lump(Vec3(0.5f, 0.33f, 0.5f) * size, seed + 1).Graded(dark, light).At(size * 0.5f, 0, size * 0.25f),
            Lathe({{0.55f, -0.1f}, {0.34f, 0.45f}, {0, 0.6f}}, 3).Flat().Scaled(size).Graded(dark, light)};
}

Versions StreetLamp(Hex color) {
    const Shape head = Box({0.42f, 0.16f, 0.95f}).Painted(color).At(0, 7.1f, 2) +
                       Pyramid({0.38f, -0.24f, 0.85f}).Painted(0xfff0b8).Glowing().At(0, 7.02f, 2);
    // Leaning 70 degrees, the arm ends near y = 7.08, z = 1.74, inside the head.
    const Shape arm = Post(0.06f, 1.85f, 3).Turned(70, 0).At(0, 6.45f, 0);
    return {(Post(0.16f, 1) + Post(0.085f, 6.5f) + arm).Painted(color) + head,
            (Post(0.09f, 6.5f, 3) + arm).Painted(color)};
}

Versions Bench(Hex color) {
    const Shape seat = Block({2, 0.1f, 0.55f}).At(0, 0.45f, 0) + Block({2, 0.45f, 0.08f}).At(0, 0.62f, -0.28f);
    return {seat.Painted(color) + Post(0.09f, 0.9f, 3).Painted(0x33363f).At(0.8f, -0.3f, -0.15f).Mirrored(),
            Patch({2, 1}, {0, 0, -0.28f}, color)};
}

Versions SailingBoat(Hex hull, Hex sail) {
    const Line deck{{-1.1f, 0.8f, -3.4f}, {-1.4f, 0.8f, 0.4f}, {0, 1, 4.2f}, {1.4f, 0.8f, 0.4f}, {1.1f, 0.8f, -3.4f}};
    Line keel;
    // The keel is the deck narrowed and flipped just under the water: 0.8 becomes -0.08. Taking it
    // point by point gives Skin two lines of equal length.
    for (const Vec3& point : deck) keel.push_back(point * Vec3(0.7f, -0.1f, 0.85f));
    const Shape canvas = Polygon({{0, 1.7f, 0.5f}, {0, 9, 0.5f}, {0.9f, 1.7f, -3.4f}}).Painted(0xffffff) +
                         Polygon({{0, 1.3f, 4}, {0, 8, 0.7f}, {0.7f, 1.5f, 0.8f}}).Painted(sail);
    return Versions()
        .Add(Skin({keel, deck}).Painted(hull) + Polygon(deck).Painted(kPlanks) +
             (canvas + canvas.InsideOut()).Glowing(0.4f))
        .Detail(Post(0.07f, 9.2f, 3).Painted(kBark).At(0, 0, 0.55f));
}

Versions Jetty() {
    return Versions()
        .Add(Block({2.4f, 0.25f, 15}).Painted(kPlanks).At(0, -0.1f, 6))
        .Detail(Post(0.16f, 4.2f).Painted(kBark).At(1.25f, -3.3f, 5).Repeated(3, {0, 0, 4}).Mirrored());
}

void AddCars(PropSet& set, const std::array<Hex, 3>& colors) {
    set.Add("Car", "Saloon", Car(colors[0], {{-1.7f, 0.98f}, {-1.15f, 1.56f}, {0.4f, 1.56f}, {1.15f, 1}}));
    set.Add("Car", "PickUp",
            Car(colors[1], {{-0.5f, 0.98f}, {-0.45f, 1.72f}, {0.6f, 1.72f}, {1.2f, 1}},
                Block({1.2f, 0.55f, 1.1f}).Painted(kPlanks).At(0, 0.98f, -1.4f)));
    set.Add("Car", "Van",
            Car(colors[2], {{0, 0.98f}, {0, 1.85f}, {0.9f, 1.85f}, {1.45f, 0.95f}},
                Block({1.84f, 1.25f, 2.3f}).Painted(0xf4f4ee).At(0, 0.98f, -1.05f)));
}

}  // namespace bake
