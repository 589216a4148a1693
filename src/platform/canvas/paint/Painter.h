#pragma once

#include <optional>

#include "platform/canvas/paint/ShapeList.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/VertexBuffer.h"

namespace nextstop {

/// Blends draw lists over the screen.
class Painter {
public:
    void Paint(const ShapeList& list);

private:
    const Shader& ShaderFor(const ShapeList::Style& style);

    std::optional<VertexBuffer> buffer_;
    /// By whether a style is textured. Rounding and greying are uniforms: each program is compiled again by a
    /// software rasteriser for every texture and state that it meets, and a level would wait for each.
    std::optional<Shader> shaders_[2];
};

}  // namespace nextstop
