/*
 * Generates a random road for an author and writes it out as a level. CrearWorld clears the old
 * road, has CreatOne append tiles, each entered along the exit of the one before, and then adds
 * the start and end tiles. The lists filled along the way are what SaveLevel writes, so generating
 * comes before saving.
 */
#include <fstream>

#include "gameplay/road/RoadMapCreator.h"
#include "platform/app/Random.h"
#include "platform/reflect/Json.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

// A draw can come to nothing, so this bounds the attempts rather than the tiles.
constexpr int kAttempts = 1000;
constexpr float kSecondsPerTile = 13;

/// The yaw at which a tile looks back along the direction in which the road reaches it.
float YawAgainst(Vec2 direction) {
    if (direction.x != 0) return direction.x > 0 ? 270 : 90;
    return direction.y > 0 ? 180 : 0;
}

template <class T>
Value Saved(const T& field) {
    return Codec<T>::Write(field);
}

}  // namespace

void RoadMapCreator::CrearWorld() {
    Clear();
    if (selectedMaps.empty()) selectedMaps = maps;
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    // One budget at zero does not end the loop, since tiles of another difficulty may still fit.
    for (int i = 0; i < kAttempts && std::min({easyCountSave, mediumCountSave, hardCountSave}) >= 0; ++i) CreatOne();

    Map& start = PlaceInCell(*startMap, {0, 0});
    // The start goes to the front, so that the last entry is the final tile drawn, or the start
    // itself when there was none.
    loadmap.emplace(loadmap.begin(), &start);
    startMapPosition = start.transform().Position();
    startMapAngle = start.transform().Angles();

    const Vec2 exit = loadmap.back()->outMapVec;
    // With the last tile in cell (2, 3) and an exit of (1, 0), the end lies in cell (3, 3), at
    // (390, 0, 390), with yaw 270.
    Map& end = PlaceInCell(*endMap, nowVec + exit);
    end.transform().SetAngles({0, YawAgainst(exit), 0});
    loadmap.emplace_back(&end);
    endMapPosition = end.transform().Position();
    endMapAngle = end.transform().Angles();

    // The start and the end are not in mapsName: ten drawn tiles give 130 seconds.
    BestTime = kSecondsPerTile * static_cast<float>(mapsName.size());
}

void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {0, 0};
    for (Map* tile : std::exchange(loadmap, {})) {
        if (!tile) continue;
        // The stop is no child of the tile, so destroying the tile alone would leave it behind.
        tile->DestoryBusStop();
        DestroyNow(tile->object());
    }
    stopsActive.clear();
    mapIndex.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

void RoadMapCreator::CreatOne() {
    if (selectedMaps.empty()) return;
    const Object& original = *selectedMaps[Random::Range(0, static_cast<int>(selectedMaps.size()))];
    if (!SpendBudgets(original.Require<Map>())) return;

    // Cell (0, 0) is kept for the start tile, so the first drawn tile is entered along +Z and lies
    // in cell (0, 1).
    const Vec2 entry = loadmap.empty() ? Vec2(0, 1) : loadmap.back()->outMapVec;
    nowVec += entry;
    Map& tile = PlaceInCell(original, nowVec);
    // The stop has left the tile by now, and has to turn with it.
    const std::vector<Ref<Object>> stop = tile.BusStopParts();
    for (Object* part : stop) part->SetParent(&tile.object());
    tile.ChooseRotateRandom(entry);
    for (Object* part : stop) part->SetParent(nullptr);

    loadmap.emplace_back(&tile);
    mapIndex.push_back(nowVec);
    // The stop is recorded as off, and CreatLevel destroys it unless the entry is true by the time
    // of saving.
    stopsActive.push_back(false);
    // CreatLevel finds the template by this name, so the original's is kept and not the copy's.
    mapsName.push_back(original.name);
    mapsPosition.push_back(tile.transform().Position());
    mapsAnlge.push_back(tile.transform().Angles());
    ++nowIndex;
}

bool RoadMapCreator::SpendBudgets(const Map& tile) {
    // A tile marked with no difficulty passes at no cost.
    const auto spend = [](bool needed, int& left) {
        if (!needed) return true;
        if (left <= 0) return false;
        --left;
        return true;
    };
    return spend(tile.easy, easyCountSave) && spend(tile.medium, mediumCountSave) && spend(tile.hard, hardCountSave);
}

Map& RoadMapCreator::PlaceInCell(const Object& tile, Vec2 cell) {
    return Instantiate(tile, Vec3(cell.x, 0, cell.y) * Map::kSize, FromEuler({0, 0, 0}), &object()).Require<Map>();
}

void RoadMapCreator::SaveEndPosition() {
    const Object* finish = Finish();
    if (!finish) throw DataError("there is no finish to save: generate a road first");
    // Local values keep the pose relative to the end tile, wherever that tile lies.
    endParklist.push_back({finish->transform().LocalPosition(), finish->transform().LocalAngles()});
}

void RoadMapCreator::SaveLevel(const std::string& file) {
    const Value::Table layout{{"mapsName", Saved(mapsName)},
                              {"stopsActive", Saved(stopsActive)},
                              {"mapsPosition", Saved(mapsPosition)},
                              {"mapsAnlge", Saved(mapsAnlge)},
                              {"startMapPosition", Saved(startMapPosition)},
                              {"startMapAngle", Saved(startMapAngle)},
                              {"endMapPosition", Saved(endMapPosition)},
                              {"endMapAngle", Saved(endMapAngle)},
                              {"BestTime", BestTime},
                              {"endParklist", Saved(endParklist)}};
    std::ofstream out(file);
    out << ToJson(Value::Table{{"template", "Level/Base"}, {"RoadMapCreator", layout}}, JsonLayout::Readable)
        << std::endl;
    // The flush above makes a failed write show in the stream here, as does a file that did not
    // open.
    if (!out) throw std::runtime_error("cannot write the level to " + file);
}

}  // namespace nextstop
