#pragma once

#include "bake/models/world/Region.h"

namespace bake {

// Metres.
constexpr float kHalfTile = 65;
constexpr float kHalfRoad = 5;
constexpr float kPavementWidth = 2.5f;
constexpr float kKerbHeight = 0.15f;
/// From the kerb to the crash barrier.
constexpr float kRunOff = 8;
constexpr float kWaterLevel = -2;
/// Where the start and end tiles' road goes into its tunnel.
constexpr float kPortalZ = -35;

/// A template, or a kind of placeholder, and where it stands.
struct Placement {
    std::string name;
    Vec3 position{0};
    float yaw = 0;
    float scale = 1;
};

/// What stands on or over a tile's road in every map.
struct Furniture {
    /// Seen from afar too.
    Shape structure;
    Shape detail;
    /// On the road surface.
    Shape paint;
    /// What the bus runs into; never drawn.
    Shape solid;
    std::vector<Placement> objects;
};

/// Water, as a rectangle on the ground with rounded corners. Its banks rise within 10 m of it.
struct Pond {
    Vec2 center;
    Vec2 halfSize;

    /// Negative inside.
    float DistanceTo(Vec2 point) const;
};

enum class TileRole { Road, Start, End };
enum class Difficulty { Easy, Medium, Hard };

/// One kind of tile. It is centred on the origin; the road comes in at (0, 0, -65) and leaves straight on or, in a tile
/// that turns, at (65, 0, 0).
struct TileDesign {
    /// With kerbs and lanes that run parallel to the centre line.
    TileDesign(std::string name, Difficulty difficulty, const Route& centre);

    std::string name;
    Difficulty difficulty;
    TileRole role = TileRole::Road;
    Route centre;
    /// Each runs with the road on its left, and both have equally many stations.
    std::array<Route, 2> kerbs;
    /// The middles of the bus's lane and of the other, each in its direction of travel.
    Route lane, oncoming;
    /// The stretches of `centre` that have a line between the lanes.
    std::vector<Vec2> centreLines;
    std::vector<Pond> ponds;
    /// A bus stop may stand on the right, about the middle.
    bool hasStop = false;
    /// The stretch of z that is kept free of lamps and verge props.
    Vec2 keptClear{0};
    /// Of a roundabout's island.
    float islandRadius = 0;
    Furniture (*furnish)(const TileDesign&) = nullptr;

    bool Turns() const { return centre.Stations().back().position.x > 1; }
    /// How far a point on the ground lies beyond the nearest kerb, negative on the road, and how high the road is
    /// there.
    Vec2 BeyondKerb(Vec2 point) const;
    float DistanceToWater(Vec2 point) const;
    /// The crash barrier's lines, broken where the water takes over. The road is on their left.
    std::vector<Route> Barriers() const;
};

const std::vector<TileDesign>& TileDesigns();

inline Vec2 OnGround(Vec3 position) {
    return {position.x, position.z};
}

}  // namespace bake
