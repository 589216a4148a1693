#pragma once

#include "bake/models/world/tiles/TileDesign.h"

// What each kind of tile has besides its road. The chase camera flies 7.5 m up, so nothing spans the road lower than 9.
namespace bake {

constexpr float kCrossingZ = 43;

Furniture Crossing(const TileDesign& tile);
Furniture HillSigns(const TileDesign& tile);
/// Arrow boards round the outside of every bend.
Furniture Chevrons(const TileDesign& tile);
Furniture Gantry(const TileDesign& tile);
Furniture ArchBridge(const TileDesign& tile);
Furniture Gatehouse(const TileDesign& tile);
Furniture RoadWorks(const TileDesign& tile);
Furniture TrafficIsland(const TileDesign& tile);
Furniture TunnelMouth(const TileDesign& tile);

/// The opening of a tunnel or a gate, from its right foot over the top to its left.
Outline Archway(float halfWidth, float height);

}  // namespace bake
