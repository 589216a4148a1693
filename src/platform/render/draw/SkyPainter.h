#pragma once

#include "platform/render/draw/DrawList.h"
#include "platform/render/gl/Shader.h"

namespace nextstop {

/// Draws the gradient, the sun, the clouds and the skyline behind everything else. They are one mesh in vertex
/// colours, since a textured sky would cost twice as much.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const View& view, const Lighting& lighting);

private:
    Shader shader_;
    std::optional<Mesh> mesh_;
    /// What the mesh was built for: the look, and the sun's direction and colour.
    std::tuple<SkyLook, Vec3, Vec3> built_;
};

}  // namespace nextstop
