#pragma once

#include "platform/render/Renderer.h"

namespace nextstop {

/// The ways in which a tile may lie when the road enters it in one direction.
struct MapData {
    static void Describe(Description<MapData>& d);

    Vec2 inMap{0};
    /// Yaws, each with the exit direction at the same place in `outMap`.
    std::vector<float> outRotate;
    std::vector<Vec2> outMap;
};

/// One square tile of road. Its children "0" to "3" dress it for the four maps.
class Map : public Component {
public:
    static void Describe(Description<Map>& d);

    /// Metres a side, and from one cell of the grid to the next.
    static constexpr float kSize = 130;

    // The generator's budgets that it draws on.
    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<Ref<Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    /// Where the road goes on, in cells.
    Vec2 outMapVec{0, 1};
    Ref<Object> busStop;

    /// Turns the tile to take a road that comes in along `mapVec`.
    void ChooseRotateRandom(Vec2 mapVec);
    /// The stop and its chosen variants, which are all top-level objects by now.
    std::vector<Ref<Object>> BusStopParts() const;
    void DestoryBusStop();
    void BatchObj();
    void SetVisibal() { ShowRenderers(true); }
    void SetDisVisibal() { ShowRenderers(false); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowRenderers(bool shown);
};

}  // namespace nextstop
