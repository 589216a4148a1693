#pragma once

#include "bake/models/world/tiles/TileDesign.h"

namespace bake {

/// What a tile has in every map: the parts "Road" and "Solid", which is what the bus drives on and runs into.
Model Roadway(const TileDesign& tile);
/// The road from above, for the minimap, as SVG.
std::string RoadPlan(const TileDesign& tile);

}  // namespace bake
