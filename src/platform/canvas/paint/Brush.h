#pragma once

#include "platform/canvas/paint/ShapeList.h"

namespace nextstop {

/// Draws shapes given in one object's own space.
struct Brush {
    ShapeList& list;
    Mat4 toScreen{1};
    Clip clip;
    /// Multiplies every colour: the fades of the canvas groups and the shade of the control above.
    Color tint;
    bool greyed = false;

    /// The whole of a texture, upright. Texture coordinates here are those at a rectangle's two corners.
    static Rect WholeOf(const Texture* texture);

    void Quad(const Texture* texture, Rect rect, Rect uv, Color color) const;
    /// A part of that quad: a fan whose corners are shares of the rectangle, (0, 0) being its lower left.
    void Fan(const Texture* texture, Rect rect, Rect uv, Color color, std::span<const Vec2> shares) const;
    /// Stretches the middle of a texture and keeps its borders, which are drawn `borderScale` times their size.
    void Sliced(const Texture& texture, Rect rect, Color color, float borderScale) const;

private:
    Vec2 ShownSize(Rect rect, Rect uv) const;
};

}  // namespace nextstop
