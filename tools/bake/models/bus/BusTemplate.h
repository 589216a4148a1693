#pragma once

#include "bake/models/bus/BusDesign.h"

namespace bake {

/// The JSON of "BusModel/<key>": the template "BusModel/Base" with this bus's meshes, places and wheels filled in.
std::string BusTemplate(const BusDesign& bus);
/// The JSON of a wheel item that is a model of its own.
std::string WheelTemplate(const std::string& mesh);

}  // namespace bake
