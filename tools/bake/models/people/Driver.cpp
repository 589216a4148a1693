/*
 * Assembles a uniformed driver from boxes and a cylinder, as six parts built round their own
 * joints, with one arm and one leg that are symmetric about x = 0 and so fit either side.
 */
#include "bake/models/people/Driver.h"

#include "bake/mesh/Kit.h"

namespace bake {
namespace {

constexpr Hex kSkin = 0xf0b98d;
constexpr Hex kShirt = 0x8ec5f2;
constexpr Hex kUniform = 0x27396b;
constexpr Hex kBlack = 0x22252e;

/// Hangs from the origin, and overlaps its joints so that a bend leaves no gap.
Shape Limb(float thickness, float length, Hex colour) {
    // For the arm, 0.13 by 0.28, the box is 0.345 tall and runs from y = 0.0325 to -0.3125. The
    // next joint belongs at y = -0.28.
    return Box({thickness, length + thickness / 2, thickness}, thickness / 4).At(0, -length / 2, 0).Painted(colour);
}

Shape Torso() {
    return Box({0.42f, 0.48f, 0.26f}, 0.07f).At(0, 0.32f, 0).Painted(kShirt) +
           Box({0.39f, 0.2f, 0.25f}, 0.05f).At(0, 0.02f, 0).Painted(kUniform) +
           Box({0.06f, 0.28f, 0.02f}).At(0, 0.38f, 0.135f).Painted(0xe5533d);
}

Shape Head() {
    const Shape cap = Cylinder(0.19f, 0.1f, 10).At(0, 0.28f, 0) + Box({0.26f, 0.025f, 0.14f}).At(0, 0.29f, 0.2f);
    // The eyes are centred on the face's front plane, z = 0.145, so half of their depth shows.
    return Box({0.3f, 0.31f, 0.29f}, 0.07f).At(0, 0.16f, 0).Painted(kSkin) + cap.Painted(kUniform) +
           Box({0.035f, 0.05f, 0.02f}).At(0.06f, 0.19f, 0.145f).Painted(kBlack).Mirrored() +
           Box({0.31f, 0.14f, 0.12f}, 0.03f).At(0, 0.22f, -0.1f).Painted(0x5a3a22);
}

Model Driver() {
    return Model()
        .Add("Torso", Torso())
        .Add("Head", Head())
        .Add("Arm", Limb(0.13f, 0.28f, kShirt))
        .Add("Forearm", Limb(0.1f, 0.3f, kSkin))
        .Add("Thigh", Limb(0.17f, 0.4f, kUniform))
        .Add("Shin",
             Limb(0.15f, 0.34f, kUniform) + Box({0.15f, 0.1f, 0.28f}, 0.03f).At(0, -0.39f, 0.05f).Painted(kBlack));
}

}  // namespace

void AddDriverJob(Bakery& bakery) {
    AddModel(bakery, "People/Driver", "models/people/Driver.cpp", Driver);
}

}  // namespace bake
