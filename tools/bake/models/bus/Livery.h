#pragma once

#include "bake/models/bus/BusDesign.h"

namespace bake {

/// One upright wall being painted. x runs from `left` to `right`, which on a side is the front of the bus.
struct Easel {
    Drawing& drawing;
    const Livery& livery;
    float left, right;
    /// Heights: the body's lower edge, the windows' lower edge and the roof.
    float bottom, sill, top;
    bool isSide;

    /// The height a share of the way from the lower edge to the windows.
    float Up(float share) const { return bottom + (sill - bottom) * share; }
    /// 0 at the left and 1 at the right.
    float Along(float x) const { return (x - left) / (right - left); }
    void Band(float from, float to, const Ink& ink) const { drawing.Box({{left - 1, from}, {right + 1, to}}, ink); }
    /// Fills everything under the graph of `y`.
    void Below(const std::function<float(float)>& y, const Ink& ink) const;
};

/// Lays the pattern on one wall in the easel's livery.
void DrawPattern(Pattern pattern, const Easel& easel);

/// The whole paint texture: the livery, and over it the glass, doors, grilles and signs.
std::string PaintTexture(const BusDesign& bus, const Livery& livery);

}  // namespace bake
