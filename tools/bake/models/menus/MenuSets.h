#pragma once

#include "bake/Bakery.h"
#include "bake/mesh/Kit.h"

namespace bake {

/// The garage's hall, with the parts "Hall" and "Turntable". The turntable's top is at y = 0.
Model Depot();
/// The title's town, round a ring road about the origin.
Model TitleTown();

inline void AddMenuSetJobs(Bakery& bakery) {
    AddModel(bakery, "Menus/Depot", "models/menus", Depot);
    AddModel(bakery, "Menus/TitleTown", "models", TitleTown);
}

}  // namespace bake
