#pragma once

#include "bake/mesh/Kit.h"

namespace bake {

/// What the developer scenes show: a toy bus ("Toy") with its "Wires" and "Shadow", a "Plinth" whose top is at y = 0,
/// a "Lawn", and a white "Block" and "Ball" a metre high.
Model Exhibits();

inline void AddExhibitJobs(Bakery& bakery) {
    AddModel(bakery, "Tools/Exhibits", "models/tools", Exhibits);
}

}  // namespace bake
