#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the models of the ride scene: "Ride/Kart", "Ride/Helicopter" and "Ride/Props".
void AddRideVehicleJobs(Bakery& bakery);

}  // namespace bake
