#pragma once

#include <optional>

#include "platform/canvas/paint/DrawList.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/VertexBuffer.h"

namespace nextstop {

/// Blends draw lists over the screen.
class Painter {
public:
    void Paint(const DrawList& list);

private:
    const Shader& ShaderFor(const DrawList::Style& style);

    std::optional<VertexBuffer> buffer_;
    /// By whether a style is textured, rounded and greyed: each costs in every pixel, so it is compiled in only if so.
    std::optional<Shader> shaders_[2][2][2];
};

}  // namespace nextstop
