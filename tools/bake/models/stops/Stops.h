#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes "Stops/Platform", and a model with the parts "Paint" and "Glow" for each size of bay.
void AddStopJobs(Bakery& bakery);
/// Bakes "Markers/Finish", "Markers/Arrow" and "Markers/Doorway".
void AddMarkerJobs(Bakery& bakery);

}  // namespace bake
