/*
 * Prepares one piece of road: it gathers the renderers, detaches the bus stop, keeps one dressing,
 * and can turn the piece to fit the way that leads into it. ChooseRotateRandom leaves the way out
 * in outMapVec. The detached stop no longer shares the road's fate, so busStop is the handle by
 * which DestoryBusStop finds it.
 */
#include "gameplay/road/Map.h"

#include "core/flow/SceneChanger.h"
#include "gameplay/road/Variants.h"
#include "platform/app/Random.h"
#include "platform/render/StaticBatch.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

constexpr int kDressingCount = 4;

}  // namespace

void MapData::Describe(Description<MapData>& d) {
    d.Field("inMap", &MapData::inMap).Field("outRotate", &MapData::outRotate).Field("outMap", &MapData::outMap);
}

void Map::Describe(Description<Map>& d) {
    d.Field("easy", &Map::easy)
        .Field("medium", &Map::medium)
        .Field("hard", &Map::hard)
        .Field("list", &Map::list)
        .Field("mapDatas", &Map::mapDatas)
        .Field("is90", &Map::is90)
        .Field("outMapVec", &Map::outMapVec)
        .Field("busStop", &Map::busStop)
        .Method("ChooseRotateRandom", &Map::ChooseRotateRandom)
        .Method("DestoryBusStop", &Map::DestoryBusStop)
        .Method("BatchObj", &Map::BatchObj)
        .Method("SetVisibal", &Map::SetVisibal)
        .Method("SetDisVisibal", &Map::SetDisVisibal);
}

void Map::OnCreate() {
    // Gathered before the stop is detached, so the stop's renderers are shown and hidden with the
    // road.
    list = object().GetAllInChildren<Renderer>();
    // The delay leaves time to turn the road and choose its dressing before the meshes are
    // combined.
    CallLater("BatchObj", 0.1f);
    if (Object* stop = object().Child("BusStop")) {
        busStop = stop;
        stop->SetParent(nullptr);
    }
}

void Map::OnFirstFrame() {
    // A road without a child "0" has no dressings to choose from. Otherwise, with index 2, the
    // children "0", "1" and "3" are switched off.
    if (!object().Child("0")) return;
    for (int skin = 0; skin < kDressingCount; ++skin) {
        if (skin != SceneChanger::index()) SetActive(object().Child(std::to_string(skin)), false);
    }
}

void Map::ChooseRotateRandom(Vec2 mapVec) {
    // The table comes from a template chosen by is90 and replaces whatever this road held.
    mapDatas = GetTemplate(is90 ? "RoadMapData/90Road" : "RoadMapData/0Road").Require<Map>().mapDatas;
    const auto entry = std::ranges::find(mapDatas, mapVec, &MapData::inMap);
    // With no entry for this way in, the angle and outMapVec stay as they were.
    if (entry == mapDatas.end()) return;
    // One draw picks both the angle and the way out, so outRotate and outMap must run in parallel.
    // A shorter outRotate would make at() throw.
    const int way = Random::Range(0, static_cast<int>(entry->outMap.size()));
    transform().SetAngles({0, entry->outRotate.at(way), 0});
    outMapVec = entry->outMap.at(way);
}

std::vector<Ref<Object>> Map::BusStopParts() const {
    // An empty list makes DestoryBusStop do nothing on a road without a stop.
    if (!busStop) return {};
    std::vector<Ref<Object>> parts{busStop};
    for (const RandomStopPosition* variants : busStop->GetAllInChildren<RandomStopPosition>()) {
        if (variants->chosen) parts.push_back(variants->chosen);
    }
    return parts;
}

void Map::DestoryBusStop() {
    // At once: a stop that lived to see its first frame would announce its passenger.
    for (const Ref<Object>& part : BusStopParts()) DestroyNow(*part);
}

void Map::BatchObj() {
    CombineStatic(object());
}

void Map::ShowRenderers(bool shown) {
    // Only the renderers are switched, so the road object itself stays active while unseen.
    for (Renderer* renderer : list) nextstop::SetEnabled(renderer, shown);
}

}  // namespace nextstop
