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
    const Shader& ShaderFor(const DrawList::Batch& batch);

    std::optional<VertexBuffer> buffer_;
    /// By whether the batch is textured and whether its clip is rounded: each costs in every pixel.
    std::optional<Shader> shaders_[2][2];
};

}  // namespace nextstop
