#pragma once

#include "bake/models/world/tiles/TileDesign.h"

namespace bake {

/// The land of one tile in one map: level beside the road and along the tile's edges, so that any two tiles meet.
class Terrain {
public:
    Terrain(const TileDesign& tile, Region region);
    /// Open country with no road in it. Each `variant` has its own lie of the land.
    Terrain(Region region, int variant);

    /// Of the mesh itself, so that what is put there neither floats nor sinks.
    float HeightAt(Vec2 point) const;
    /// The least and the greatest height within `radius` of the point.
    Vec2 HeightsAround(Vec2 point, float radius) const;
    /// The part that a bus can reach, which is the same in every map.
    Shape NearRoad() const;
    /// Adds ground, cliffs and water.
    void AddTo(Model& model, const std::string& part) const;

private:
    void Build(int cells, const std::function<Vec3(Vec2)>& corner);
    float Relief(Vec2 point, float beyondKerb) const;

    const TileDesign* tile_ = nullptr;
    Region region_;
    uint32_t seed_;
    std::vector<Pond> ponds_;
    Shape land_;
};

}  // namespace bake
