#pragma once

#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/VertexBuffer.h"

// The bare work that the game's figures are divided by, so that they mean the same on any machine.
namespace nextstop::bench {

/// One textured quad over a whole target, with no depth test, blending or mipmaps.
class FullScreenQuad {
public:
    FullScreenQuad();
    /// Milliseconds until the rasteriser has finished it.
    double Time(RenderTarget& target) const;

private:
    Texture texture_;
    Shader shader_;
    VertexBuffer corners_;
};

/// Milliseconds for one step of Bullet's own vehicle, driving among a thousand static boxes.
double TimeBareStep();

/// Waits for the rasteriser.
void FinishDrawing();

}  // namespace nextstop::bench
