/*
 * Dresses a level for the map that SceneChanger::index() selects: decorations, fields around the
 * road, sky and sun. The work is done on the first frame and relies on the road tiles being in
 * place by then, since Dressing adds to the tile above it and Surroundings reads where the tiles
 * lie.
 */
#include "gameplay/scenery/Landscape.h"

#include <set>

#include "core/flow/SceneChanger.h"
#include "gameplay/road/Map.h"
#include "gameplay/scenery/ItemSkin.h"
#include "platform/app/Random.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {

void Dressing::Describe(Description<Dressing>& d) {
    d.Field("layout", &Dressing::layout);
}

void Dressing::OnFirstFrame() {
    // Creart runs before the renderers are collected, so that the models it adds are among them.
    Instantiate(layout, &object()).Require<SkinGroup>().Creart(SceneChanger::index());
    // The tile listed its renderers before these existed.
    if (Map* tile = object().GetInParents<Map>())
        std::ranges::copy(object().GetAllInChildren<Renderer>(), std::back_inserter(tile->list));
}

void Surroundings::Describe(Description<Surroundings>& d) {
    d.Field("reach", &Surroundings::reach);
}

void Surroundings::OnFirstFrame() {
    std::set<std::pair<long, long>> road, country;
    for (const Map* tile : FindAll<Map>()) {
        const Vec3 cell = tile->transform().Position() / Map::kSize;
        // Rounding absorbs small errors: 389.99 / 130 is about 2.9999, which truncation would put
        // in cell 2 instead of 3.
        road.emplace(std::lround(cell.x), std::lround(cell.z));
    }
    for (const auto& [x, z] : road) {
        for (int across = -reach; across <= reach; ++across) {
            // With a reach of 1, a lone road cell yields nine cells, so up to eight fields once
            // the road's own is left out. The set merges squares that overlap.
            for (int along = -reach; along <= reach; ++along) country.emplace(x + across, z + along);
        }
    }
    for (const auto& cell : country) {
        if (road.contains(cell)) continue;
        if (const Object* field = ItemSkin::DrawModel("Field", SceneChanger::index())) {
            const Vec3 position = Vec3(cell.first, 0, cell.second) * Map::kSize;
            // The turn is 0, 90, 180 or 270 degrees, which keeps a square field in line with the
            // grid.
            Instantiate(*field, position, FromEuler({0, 90 * Random::Range(0, 4), 0}), &object());
        }
    }
}

void MapWeather::Describe(Description<MapWeather>& d) {
    d.Field("sky", &MapWeather::sky)
        .Field("sunColor", &MapWeather::sunColor)
        .Field("sunAngles", &MapWeather::sunAngles);
}

void Daylight::Describe(Description<Daylight>& d) {
    d.Field("sun", &Daylight::sun).Field("weathers", &Daylight::weathers);
}

void Daylight::OnFirstFrame() {
    // An index without an entry throws here, before the sky or the sun is touched.
    const MapWeather& weather = weathers.at(SceneChanger::index());
    // The other skies are not switched off here, so they have to start inactive.
    weather.sky->SetActive(true);
    sun->color = weather.sunColor;
    sun->transform().SetAngles(weather.sunAngles);
}

}  // namespace nextstop
