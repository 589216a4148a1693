#pragma once

#include "bake/mesh/Shape.h"

namespace bake {

struct CornerShading {
    /// How far away, in metres, something still casts shade.
    float reach = 1;
    /// How much darker a fully enclosed point gets.
    float strength = 0.55f;
    /// Whether the plane y = 0 casts shade too.
    bool onGround = true;
};

/// Darkens each vertex by how much of its sky the shape itself and `neighbours` hide. Only vertices carry shade, so
/// a face that should darken along one edge only needs more than its four corners.
Shape ShadeCorners(const Shape& shape, const CornerShading& shading = {}, const Shape& neighbours = {});

/// Darkens towards its lowest point, by `strength` there. It suits plain walls, which ShadeCorners would dim all over.
Shape ShadeFoot(const Shape& shape, float strength = 0.25f);

}  // namespace bake
