#pragma once

#include <nlohmann/json.hpp>

#include "bake/models/world/props/Props.h"
#include "bake/models/world/tiles/TileDesign.h"

// The object templates that go with the world's models.
namespace bake {

using Json = nlohmann::ordered_json;

/// The widths of bay, from the easiest; a tile with a stop comes in one version for each.
inline constexpr std::array kBayNames{"Wide", "Medium", "Tight"};

/// "Tiles/<name>"
Json TileTemplate(const TileDesign& tile);
/// "Tiles/<name><bay>"
Json StopTileTemplate(const TileDesign& tile, size_t bay);
/// "Dressings/<map>/<name>"
Json DressingTemplate(const TileDesign& tile, Region region);
/// "Props/<map>/<name>"
Json PropTemplate(const Prop& prop);
/// "Skin/<kind>"
Json SkinTemplate(const std::string& kind);

}  // namespace bake
