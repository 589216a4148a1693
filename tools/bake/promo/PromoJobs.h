#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the local promotion server's catalogue, `content/promo/`, into `promo/`. The game itself reads none of it.
void AddPromoJobs(Bakery& bakery);
/// One of those games' media under samples/, for the media and cache test scenes.
void AddSampleMediaJobs(Bakery& bakery);

}  // namespace bake
