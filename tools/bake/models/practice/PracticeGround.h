#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the model "PracticeGround", whose parts are "Flat", "Solids" and "Scenery".
void AddPracticeGroundJob(Bakery& bakery);

}  // namespace bake
