#pragma once

#include "bake/models/world/tiles/TileDesign.h"

namespace bake {

/// A tile's land and crash barriers in one map.
Model Landform(const TileDesign& tile, Region region);
/// Where the decorations stand on that land. Each is named for its kind, a template under Skin/.
std::vector<Placement> Placeholders(const TileDesign& tile, Region region);

constexpr int kFieldVariants = 3;
inline std::string FieldPath(Region region, int variant) {
    return "Fields/" + NameOf(region) + std::to_string(variant);
}
/// A cell with no road. It is only ever seen from afar, so its trees and buildings are part of the one mesh.
Model Field(Region region, int variant);

}  // namespace bake
