#pragma once

#include "bake/mesh/Kit.h"

namespace bake {

// The furniture of the garage. Each piece stands on y = 0 with its back against z = 0, and looks along +Z.

constexpr Hex kSteel = 0x33436e;
constexpr Hex kAmber = 0xffb420;

Shape Workbench();
Shape ToolChest(Hex color);
Shape TyreRack();
Shape TyreStack(int tyres);
Shape Shelves(uint32_t seed);
Shape Drums();
Shape Lockers();
Shape Pump();
Shape Planter();
Shape TrafficCone();

}  // namespace bake
