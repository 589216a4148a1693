#pragma once

#include "bake/mesh/Kit.h"
#include "bake/models/bus/BusDesign.h"

// The pieces of a bus, each built from its design.
namespace bake {

inline constexpr Hex kRubber = 0x23262d;
inline constexpr Hex kPlastic = 0x3a3f4a;
inline constexpr Hex kChrome = 0xd5dce4;
inline constexpr Hex kAmber = 0xffa51f;

/// What the livery covers, mapped into the paint texture. Windows and doors are part of that texture.
Shape Bodywork(const BusDesign& bus);
/// Wheel wells, bumpers, lamps, mirrors, the beacon and the exhaust pipe.
Shape Fittings(const BusDesign& bus);
/// What the driver sees of the inside. The bodywork itself is invisible from there.
Shape Cabin(const BusDesign& bus);
/// About the origin, turning about z.
Shape SteeringWheel();

/// An accessory: `sign` shows the texture "Bus/Boards" and `frame` holds it.
struct Board {
    Shape frame;
    Shape sign;
};
std::array<Board, 5> Boards(const BusDesign& bus);
std::string BoardIcon(const BusDesign& bus, int board);

/// The outline of an arch over an axle in (z, y), from the skirt in front to the skirt behind.
Outline WheelArch(const BusDesign& bus, float axle, float radius);

}  // namespace bake
