#pragma once

#include <string>

#include "bake/sound/Synth.h"

namespace bake::sound {

struct Recipe {
    /// The clip's resource path. Those under "loops/" must end where they begin; the others are trimmed and faded.
    std::string name;
    /// The finished clip's peak, which sets its loudness among the others.
    double peak;
    std::function<Wave()> make;
};

std::vector<Recipe> VehicleRecipes();
std::vector<Recipe> InterfaceRecipes();

}  // namespace bake::sound
