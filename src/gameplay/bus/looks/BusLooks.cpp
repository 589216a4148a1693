/*
 * Applies a garage record to the bus: paint, boards, then handling, and last the `Finish` step of
 * the derived class. That order matters, because a `Finish` may build on the top speed written
 * just before it.
 */
#include "gameplay/bus/looks/BusLooks.h"

#include "core/data/GameDataExtensions.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/render/Material.h"
#include "platform/scene/Notifications.h"

namespace nextstop {

void BusLooks::Describe(Description<BusLooks>& d) {
    d.Field("body", &BusLooks::body)
        .Field("wheel", &BusLooks::wheel)
        .Field("CarName", &BusLooks::CarName)
        .Field("borads", &BusLooks::borads)
        .Method("FreashPartyBusSurface", &BusLooks::FreashPartyBusSurface);
}

void BusLooks::OnCreate() {
    FreashPartyBusSurface();
    Notifications::Observe(*this, "FreashPartyBusSurface");
}

void BusLooks::FreashPartyBusSurface() {
    const auto car = GameDataExtensions::TryGetCustom<Car>(CarName);
    // An unknown `CarName` leaves the bus as it was.
    if (!car) return;
    Paint(body.get(), car->nowpaint->resouce.Get());

    const Car::Items& boards = car->borad_list;
    // Entries beyond the record's list are hidden: with four objects and three boards, the fourth
    // stays off.
    for (size_t i = 0; i < borads.size(); ++i) SetActive(borads[i], i < boards.size() && boards[i]->isunlcok);

    if (auto* controller = object().Get<ZuvCarControllerV2>()) {
        // A base of 30 with 2 per level gives 36 at level 3.
        controller->steerAngle = car->handl + car->handlAdd * car->nowLevel;
        controller->engine.maxspeed = car->speed + car->speedAdd * car->nowLevel;
    }
    Finish(*car);
}

void BusLooks::Paint(Material* material, const std::string& texture) {
    if (material) material->mainTexture = Resources::Load<Texture>("CarTex/" + texture);
}

}  // namespace nextstop
