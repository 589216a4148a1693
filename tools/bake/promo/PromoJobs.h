#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes the local promotion server's catalogue, `content/promo/`, into `promo/`. The game itself reads none of it.
void AddPromoJobs(Bakery& bakery);

}  // namespace bake
