#pragma once

#include "bake/mesh/Solids.h"

namespace bake {

/// A place on a route and the way it heads there.
struct Station {
    Vec3 position;
    /// Degrees; 0 is +Z and 90 is +X.
    float yaw = 0;
    /// Metres from the start, seen from above.
    float distance = 0;

    /// The point `offset.x` to the right and `offset.y` above.
    Vec3 Beside(Vec2 offset) const;
};

/// The centre line of a road, laid out as one would drive it:
///
///     Route route = Route({0, 0, -65}).Straight(35).Bend(90, 30).Straight(35);
class Route {
public:
    explicit Route(Vec3 start, float yaw = 0) : stations_{{start, yaw}} {}

    /// A rise eases in and out, so that it joins level road without a kink. Stations are at most `step` apart.
    Route& Straight(float length, float rise = 0, float step = 10);
    /// Positive degrees turn right.
    Route& Bend(float degrees, float radius, float rise = 0, float stepDegrees = 7.5f);

    float Length() const { return stations_.back().distance; }
    const std::vector<Station>& Stations() const { return stations_; }
    Station At(float distance) const;
    /// The stretch between two distances.
    Route Part(float from, float to) const;
    /// The line that runs beside it, that far to the right.
    Route Shifted(float right) const;
    /// The same road, driven from its end.
    Route Reversed() const;

    /// Draws a cross-section of (right, up) points along the route. A section given from left to right faces up.
    /// The texture spans the section once and repeats every `textureLength` metres.
    Shape Sweep(const Outline& section, float textureLength = 10) const;
    /// A painted line, for the material "Marking", which stays sharp at a distance where a texture would blur. With a
    /// `dash` it is broken into dashes about that long and twice that apart.
    Shape Marking(float right, float width = 0.15f, float dash = 0) const;
    /// The shape moved to `distance` along the route and `right` of it, its +Z along the road.
    Shape Place(const Shape& shape, float distance, float right = 0) const;
    /// Copies about `spacing` apart, spread evenly so that two routes end to end keep the rhythm.
    Shape Lined(const Shape& shape, float spacing, float right = 0) const;

private:
    std::vector<Station> stations_;
};

}  // namespace bake
