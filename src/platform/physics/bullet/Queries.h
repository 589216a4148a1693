#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace nextstop::bullet {

class Fixture;
class Simulation;

/// Says which fixtures a query may find.
using FixtureFilter = std::function<bool(const Fixture&)>;

struct CastHit {
    Fixture* fixture = nullptr;
    Vec3 point;
    Vec3 normal;
    float fraction = 1;  ///< How much of the way lay before the hit.
    int triangle = -1;   ///< For a mesh.
};

/// The first fixture on a line. One that the line starts inside is not hit.
std::optional<CastHit> CastRay(Simulation& simulation, Vec3 from, Vec3 to, const FixtureFilter& filter);

/// The first fixture that a convex fixture would run into with its middle moving along a line.
std::optional<CastHit> Sweep(Simulation& simulation, Fixture& fixture, Vec3 from, Vec3 to, const FixtureFilter& filter);

/// The fixtures that share some space with `fixture`.
std::vector<Fixture*> Overlaps(Simulation& simulation, Fixture& fixture, const FixtureFilter& filter);

/// The texture coordinates at a ray's hit on a mesh; zero on any other shape.
Vec2 TextureCoord(const CastHit& hit);

}  // namespace nextstop::bullet
