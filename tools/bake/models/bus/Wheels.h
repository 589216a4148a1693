#pragma once

#include "bake/art/Drawing.h"

// Wheels have a radius of 1, turn about x and look the same from both sides.
namespace bake {

/// One wheel item. The same look gives its texture, its model and its icon.
struct WheelLook {
    int spokes;
    /// How much of its share of the circle a spoke fills, at the hub and at the rim.
    float hubShare, rimShare;
    /// Degrees by which a spoke's tip leads its root.
    float sweep;
    Hex metal, lip, hub;
    /// A painted band on the tyre's wall; 0 for none.
    Hex band = 0;
    /// The radius at which that band starts, where a texture shows it.
    float bandFrom = 0.74f;
};

/// The look number `item` of the bus at `bus` in the designs, both counted from 0, in the bus's own accent. The bus's
/// place only varies the spokes.
WheelLook WheelLookOf(int bus, Hex accent, int item);

/// A wheel that shows the picture that WheelPicture draws.
Shape TexturedWheel(int sides);
/// A wheel with real spokes, in vertex colours.
Shape ModelledWheel(const WheelLook& look);
/// An icon is cut out round; a texture has tyre up to its edges.
std::string WheelPicture(const WheelLook& look, bool asIcon);

}  // namespace bake
