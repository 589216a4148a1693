/*
 * Loads the texture of the chosen wheels into the `wheel` material.
 */
#include "gameplay/bus/looks/PartyBus.h"

#include "core/data/GameDataExtensions.h"

namespace nextstop {

void PartyBus::Finish(const Car& car) {
    Paint(wheel.get(), car.nowwheel->resouce.Get());
}

}  // namespace nextstop
