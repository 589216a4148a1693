#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes "People/Driver": the parts "Torso", "Head", "Arm", "Forearm", "Thigh" and "Shin", each about its own joint.
void AddDriverJob(Bakery& bakery);

}  // namespace bake
