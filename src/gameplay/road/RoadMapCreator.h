#pragma once

#include "gameplay/road/Map.h"

namespace nextstop {

/// A pose of the finish, relative to the end tile.
struct ParkinfoItem {
    static void Describe(Description<ParkinfoItem>& d);

    Vec3 endPosition{0};
    Vec3 endRotation{0};
};

/// A level's road. For an author it draws a chain of tiles at random and records it; in the game it builds the road
/// again from that record. See docs/roads.md.
class RoadMapCreator : public Component {
public:
    static void Describe(Description<RoadMapCreator>& d);

    bool autoCreat = true;
    // Tile templates.
    std::vector<Ref<Object>> maps;
    std::vector<Ref<Object>> extraMaps;
    std::vector<Ref<Object>> selectedMaps;
    // How many tiles of each difficulty to generate, and how many of those are still to come.
    int easyCount = 0, mediumCount = 0, hardCount = 0;
    int easyCountSave = 0, mediumCountSave = 0, hardCountSave = 0;
    Ref<Object> startMap, endMap;

    // The generator's progress.
    std::vector<Vec2> mapIndex;
    std::vector<Ref<Map>> loadmap;
    int nowIndex = 0;
    Vec2 nowVec{0};
    int roadNumber = 10;

    // The saved layout. The lists have an entry for each tile between the start and the end.
    std::vector<std::string> mapsName;
    std::vector<Vec3> mapsPosition;
    std::vector<Vec3> mapsAnlge;
    Vec3 startMapPosition{0}, endMapPosition{0};
    Vec3 startMapAngle{0}, endMapAngle{0};
    float BestTime = 0;  ///< seconds
    std::vector<bool> stopsActive;
    std::vector<ParkinfoItem> endParklist;

    /// Builds the saved road, as top-level objects, and registers its guide points in road order.
    void CreatLevel();

    // For authoring (RoadAuthoring.cpp).
    void CrearWorld();
    void Clear();
    /// One attempt to add a tile; it comes to nothing when the tile drawn is over budget.
    void CreatOne();
    void SaveEndPosition();
    void clearRandomEndPositionList() { endParklist.clear(); }
    /// Writes the layout as a level template, such as content/templates/Level/Level41.json.
    void SaveLevel(const std::string& file);

    void OnCreate() override;

private:
    static constexpr std::string_view kFinishName = "FinalPointLoad";

    /// The finish of the road's end tile. Markers on the minimap carry the names of what they track, so the finish is
    /// never looked for across the scene.
    Object* Finish() const;
    void PlaceFinish();
    bool SpendBudgets(const Map& tile);
    Map& PlaceInCell(const Object& tile, Vec2 cell);

    Ref<Object> builtEnd_;  ///< the end tile that CreatLevel built
};

}  // namespace nextstop
