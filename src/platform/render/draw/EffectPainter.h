#pragma once

#include "platform/render/draw/DrawList.h"
#include "platform/render/gl/Shader.h"

namespace nextstop {

/// Draws a list's effect triangles, with one call for each run that shares a texture.
class EffectPainter {
public:
    EffectPainter();

    /// Takes the list's triangles, laid out in the order of `onGround` and then `inAir`, whose runs it renumbers.
    void Upload(DrawList& list);
    /// Neighbouring runs of the uploaded list.
    void Draw(std::span<const EffectDraw> runs, const DrawList& list, bool onGround) const;

private:
    Shader plain_, textured_;
    VertexBuffer buffer_;
};

}  // namespace nextstop
