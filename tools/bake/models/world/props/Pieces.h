#pragma once

#include "bake/models/world/Region.h"

// Shapes that many props share, with as few triangles as will do. All stand on y = 0.
namespace bake {

/// A rod with open ends.
Shape Post(float radius, float height, int sides = 4);
Shape Pyramid(Vec3 size);
/// A faceted lump, partly sunk: a rock, a bush, a drift.
Shape Lump(Vec3 size, uint32_t seed, int sides = 5);
/// A flat patch on a wall that looks along +Z, its lower edge at `at.y`.
Shape Patch(Vec2 size, Vec3 at, Hex color);

/// Windows in rows and columns.
struct Glazing {
    int floors = 2;
    int columns = 3;
    /// Along each side wall.
    int sideColumns = 2;
    Vec2 size{1.3f, 1.4f};
    float sill = 1.1f;
    float storey = 2.9f;
    Hex glass = 0x4a7fb0;
    /// The share of them with a light on.
    float lit = 0;
    /// 0 for none.
    Hex frame = 0xfbfbf5;
    /// For a building that stands free, and is seen from every side.
    bool allRound = false;
};

/// Two slopes that meet along z, with the gable walls under them.
struct GableRoof {
    /// Of the walls it covers, and from their top to the ridge.
    Vec3 size;
    Hex color;
    Hex wall;
    float overhang = 0.5f;
    float thickness = 0.25f;
};

/// A model and its simpler stand-in, built side by side.
struct Versions {
    Shape near, far;

    /// What both have.
    Versions& Add(const Shape& shape);
    /// What is left out from afar.
    Versions& Detail(const Shape& shape);
    /// Walls with windows in the front and the sides. They go on below the ground, for a plot that slopes.
    Versions& Walls(Vec3 size, Hex color, const Glazing& glazing, Vec3 at = Vec3(0));
    Versions& Roof(const GableRoof& roof, Vec3 at, float yaw = 0);
};

}  // namespace bake
