#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes each bus's model, its visual template, and the textures, models and icons of its fifteen items.
void AddBusJobs(Bakery& bakery);

}  // namespace bake
