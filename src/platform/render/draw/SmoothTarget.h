#pragma once

#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Shader.h"

namespace nextstop {

/// A screen-sized target for the world, whose edges are smoothed on their way to the screen. Four samples a pixel
/// cost the software rasteriser half of a frame; finding the edges in the finished picture costs a tenth.
class SmoothTarget {
public:
    explicit SmoothTarget(Pixels size);

    Pixels Size() const { return world_.Size(); }
    void Bind();
    /// Copies the world onto the screen with its edges smoothed, and leaves the screen bound.
    void Show();

private:
    RenderTarget world_;
    Shader smoothing_;
    GlObject noVertices_{GlObject::Kind::VertexArray};
};

}  // namespace nextstop
