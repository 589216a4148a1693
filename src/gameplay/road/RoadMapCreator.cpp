/*
 * Rebuilds a saved road when the component is created and gives it a finish. CreatLevel makes the
 * start tile, the tiles of mapsName and the end tile in that order, and posts the guide points of
 * one tile before it makes the next, carrying the last point reached along. PlaceFinish comes
 * afterwards, because the finish is a child of the end tile that CreatLevel leaves in builtEnd_.
 */
#include "gameplay/road/RoadMapCreator.h"

#include "gameplay/guide/GuidePoints.h"
#include "platform/app/Random.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

/// Registers the guide points of a tile and its stop. A bend can be entered from either end, so they are taken each as
/// the nearest to the one before. `reached` moves on to the last.
void RegisterGuidePoints(const Object& tile, Vec3& reached) {
    std::vector<Ref<GuidePoints>> points = tile.GetAllInChildren<GuidePoints>();
    if (const Map* map = tile.Get<Map>()) {
        // The parts of the stop are top-level objects, so a search of the tile's children does not
        // reach them.
        for (const Object* part : map->BusStopParts())
            std::ranges::copy(part->GetAllInChildren<GuidePoints>(), std::back_inserter(points));
    }
    while (!points.empty()) {
        const auto next = std::ranges::min_element(points, {}, [&](const GuidePoints* point) {
            return glm::distance(point->transform().Position(), reached);
        });
        // With points at 30, 60 and 100 metres along a line, coming from 0 gives 30, 60, 100, and
        // coming from 130 gives 100, 60, 30.
        reached = (*next)->transform().Position();
        Notifications::Post(*next, "addGuidePoint");
        points.erase(next);
    }
}

}  // namespace

void ParkinfoItem::Describe(Description<ParkinfoItem>& d) {
    d.Field("endPosition", &ParkinfoItem::endPosition).Field("endRotation", &ParkinfoItem::endRotation);
}

void RoadMapCreator::Describe(Description<RoadMapCreator>& d) {
    using Self = RoadMapCreator;
    // SaveLevel writes the layout under these same names.
    d.Field("autoCreat", &Self::autoCreat)
        .Field("maps", &Self::maps)
        .Field("extraMaps", &Self::extraMaps)
        .Field("selectedMaps", &Self::selectedMaps)
        .Field("easyCount", &Self::easyCount)
        .Field("mediumCount", &Self::mediumCount)
        .Field("hardCount", &Self::hardCount)
        .Field("easyCountSave", &Self::easyCountSave)
        .Field("mediumCountSave", &Self::mediumCountSave)
        .Field("hardCountSave", &Self::hardCountSave)
        .Field("startMap", &Self::startMap)
        .Field("endMap", &Self::endMap)
        .Field("mapIndex", &Self::mapIndex)
        .Field("loadmap", &Self::loadmap)
        .Field("nowIndex", &Self::nowIndex)
        .Field("nowVec", &Self::nowVec)
        .Field("roadNumber", &Self::roadNumber)
        .Field("mapsName", &Self::mapsName)
        .Field("mapsPosition", &Self::mapsPosition)
        .Field("mapsAnlge", &Self::mapsAnlge)
        .Field("startMapPosition", &Self::startMapPosition)
        .Field("endMapPosition", &Self::endMapPosition)
        .Field("startMapAngle", &Self::startMapAngle)
        .Field("endMapAngle", &Self::endMapAngle)
        .Field("BestTime", &Self::BestTime)
        .Field("stopsActive", &Self::stopsActive)
        .Field("endParklist", &Self::endParklist)
        .Method("CreatLevel", &Self::CreatLevel)
        .Method("CrearWorld", &Self::CrearWorld)
        .Method("Clear", &Self::Clear)
        .Method("CreatOne", &Self::CreatOne)
        .Method("SaveEndPosition", &Self::SaveEndPosition)
        .Method("clearRandomEndPositionList", &Self::clearRandomEndPositionList)
        .Method("SaveLevel", &Self::SaveLevel);
}

void RoadMapCreator::OnCreate() {
    // CreatLevel looks its tiles up in selectedMaps, so this has to come first; it replaces
    // whatever was set there.
    selectedMaps = maps;
    if (autoCreat) CreatLevel();
    PlaceFinish();
}

void RoadMapCreator::CreatLevel() {
    const size_t count = mapsName.size();
    // Checked before anything is built, since the loop below reads all four lists at the same
    // index. Longer lists pass.
    if (mapsPosition.size() < count || mapsAnlge.size() < count || stopsActive.size() < count) {
        throw DataError(object().name + ": mapsPosition, mapsAnlge and stopsActive need an entry for each of mapsName");
    }
    Vec3 reached = startMapPosition;
    RegisterGuidePoints(Instantiate(*startMap, startMapPosition, FromEuler(startMapAngle)), reached);
    for (size_t i = 0; i < count; ++i) {
        for (const Ref<Object>& original : selectedMaps) {
            // A name that no template bears adds no tile, and the road goes on with the next
            // entry.
            if (original->name != mapsName[i]) continue;
            Object& tile = Instantiate(*original, mapsPosition[i], FromEuler(mapsAnlge[i]));
            // The stop goes before the points are gathered; the other way round, points on a stop
            // about to go would be posted too.
            if (!stopsActive[i]) tile.Require<Map>().DestoryBusStop();
            RegisterGuidePoints(tile, reached);
        }
    }
    Object& end = Instantiate(*endMap, endMapPosition, FromEuler(endMapAngle));
    // Finish falls back on this, as loadmap is not filled here.
    builtEnd_ = end;
    RegisterGuidePoints(end, reached);
}

Object* RoadMapCreator::Finish() const {
    // A road being generated ends with its end tile; a saved one with the tile CreatLevel built.
    if (!loadmap.empty() && loadmap.back()) return loadmap.back()->object().Child(kFinishName);
    return builtEnd_ ? builtEnd_->Child(kFinishName) : nullptr;
}

void RoadMapCreator::PlaceFinish() {
    Object* finish = Finish();
    // Without saved poses the finish stays where the end tile has it.
    if (!finish || endParklist.empty()) return;
    const ParkinfoItem& pose = endParklist[Random::Range(0, static_cast<int>(endParklist.size()))];
    // The pose is relative to the end tile, so it is set before the finish leaves that tile.
    finish->transform().SetLocalPosition(pose.endPosition);
    finish->transform().SetLocalAngles(pose.endRotation);
    finish->SetParent(object().Parent());
}

}  // namespace nextstop
