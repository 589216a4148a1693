#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes "People/<name>" for the driver and each passenger: the parts "Torso", "Head", "Arm", "Forearm", "Thigh" and
/// "Shin", each about its own joint.
void AddPeopleJobs(Bakery& bakery);

}  // namespace bake
