#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the road tiles, their dressings, the roadside sets and the maps' textures. See docs/roads.md.
void AddWorldJobs(Bakery& bakery);

}  // namespace bake
