/*
 * Builds a kart, a helicopter and a set of props from simple solids, each around its own origin.
 * Every builder paints its shapes and groups them into named parts, so that wheels and rotors stay
 * apart from the body and can be moved on their own. AddRideVehicleJobs hands the builders to the
 * bakery under the names that the models are baked as.
 */
#include "bake/models/practice/RideVehicles.h"

#include "bake/mesh/Kit.h"

namespace bake {
namespace {

constexpr Hex kDark = 0x2b3140;
constexpr Hex kSteel = 0xb9c0cc;
constexpr Hex kWhitePaint = 0xf6f3e8;

Model Kart() {
    constexpr Hex kPaint = 0xf2a516;
    const Shape tub = Box({1.2f, 0.22f, 2.5f}, 0.08f).At(0, 0.3f, 0) +
                      Box({1.1f, 0.35f, 0.7f}, 0.12f).At(0, 0.52f, 0.9f) +
                      Box({1.15f, 0.4f, 0.55f}, 0.1f).At(0, 0.55f, -0.95f);
    const Shape seat = Box({0.6f, 0.14f, 0.5f}, 0.05f).At(0, 0.46f, -0.3f) +
                       Box({0.6f, 0.65f, 0.14f}, 0.05f).At(0, 0.8f, -0.58f) +
                       Tube({{0, 0.6f, 0.6f}, {0, 0.92f, 0.2f}}, 0.03f);
    const Shape rollBar =
        Tube({{-0.5f, 0.6f, -0.8f}, {-0.4f, 1.5f, -0.8f}, {0.4f, 1.5f, -0.8f}, {0.5f, 0.6f, -0.8f}}, 0.04f);
    const Shape rim =
        Lathe({{0.15f, 0}, {0.18f, -0.025f}, {0.21f, 0}, {0.18f, 0.025f}, {0.15f, 0}}) + Box({0.34f, 0.03f, 0.06f});
    // The profile starts and ends at radius 0, which closes both faces. The tyre is 0.26 wide and
    // the hub below 0.28, so the hub stands 0.01 proud of each face instead of lying flush with
    // it.
    const Shape tyre = Lathe({{0, -0.13f}, {0.25f, -0.13f}, {0.3f, -0.08f}, {0.3f, 0.08f}, {0.25f, 0.13f}, {0, 0.13f}});
    const Shape wheel = tyre.Painted(kDark) + Cylinder(0.16f, 0.28f, 5).At(0, -0.14f, 0).Painted(kSteel);
    return Model()
        .Add("Body", ShadeCorners(tub.Painted(kPaint) + seat.Painted(kDark) + rollBar.Painted(kSteel), {.reach = 0.4f}))
        .Add("Body", rim.Turned(-55, 0).At(0, 0.92f, 0.2f).Painted(kDark))
        .Add("Wheel", wheel.Turned(0, 0, 90));
}

/// Two crossed blades that turn about Z.
Shape Rotor(float radius) {
    // Moved out by half its length, the blade runs from the hub to the tip, and four copies around
    // Y make the cross. The last turn brings the axis from Y to Z.
    const Shape blade = Box({radius * 0.08f, 0.03f, radius}).At(0, 0, radius / 2).Painted(kDark);
    return (blade.Around(4) + Sphere(radius * 0.06f, 6).Painted(kSteel)).Turned(90, 0);
}

// Both rotors stay centred on the origin, not on the mast or the tail, so that they spin about
// their own hubs. Whoever assembles the model has to place them.
Model Helicopter() {
    constexpr Hex kPaint = 0xe5533d;
    const Shape cabin = Sphere(1, 14).Scaled({0.95f, 0.95f, 1.6f}).At(0, 1.45f, 0);
    const Shape glass = Sphere(1, 14).Scaled({0.82f, 0.7f, 1}).At(0, 1.62f, 0.68f);
    const Shape tail =
        Cone(0.42f, 4.2f, 8).Turned(-88, 0).At(0, 1.65f, -1) + Box({0.08f, 1.1f, 0.55f}, 0.03f).At(0, 2.1f, -4.6f);
    const Shape skid = Tube({{0.9f, 0.06f, -1.3f}, {0.9f, 0.06f, 1.2f}, {0.9f, 0.25f, 1.55f}}, 0.06f) +
                       Tube({{0.9f, 0.06f, -0.6f}, {0.45f, 0.85f, -0.6f}}, 0.05f).Repeated(2, {0, 0, 1.2f});
    const Shape mast = Cylinder(0.1f, 0.5f, 6).At(0, 2.3f, 0);
    return Model()
        .Add("Body",
             (cabin + tail).Painted(kPaint) + glass.Painted(0x8fd3f4) + (skid.Mirrored() + mast).Painted(kSteel))
        .Add("Rotor", Rotor(3.8f))
        .Add("TailRotor", Rotor(0.7f));
}

Model Props() {
    // The uprights' inner edges lie at 0.9 - 0.2 = 0.7, just where the 1.4 wide crossbar ends. At
    // 0.08 high, the letter rises 0.03 above the pad.
    const Shape letter = Block({0.4f, 0.08f, 3}).At(0.9f, 0, 0).Mirrored() + Block({1.4f, 0.08f, 0.4f});
    return Model()
        .Add("Pad", Cylinder(4, 0.05f, 24).Painted(0x4a5263) + letter.Painted(kWhitePaint))
        .Add("Ball", Sphere(0.5f, 12).Painted(0x3d8be5).Capped(kWhitePaint, 60))
        .Add("Target", Block({4, 0.3f, 4}, 0.08f).Painted(0x3d8be5));
}

}  // namespace

void AddRideVehicleJobs(Bakery& bakery) {
    AddModel(bakery, "Ride/Kart", "models/practice", Kart);
    AddModel(bakery, "Ride/Helicopter", "models/practice", Helicopter);
    AddModel(bakery, "Ride/Props", "models/practice", Props);
}

}  // namespace bake
