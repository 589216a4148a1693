#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the synthesis recipes and the scores of `content/scores/` into `sounds/`.
void AddSoundJobs(Bakery& bakery);

}  // namespace bake
