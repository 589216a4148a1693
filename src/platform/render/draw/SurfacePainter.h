#pragma once

#include "platform/render/draw/DrawList.h"
#include "platform/render/gl/Shader.h"

namespace nextstop {

/// Draws meshes. Its shader is compiled once for each mix of the costliest features, so that a surface pays only for
/// those that it uses.
class SurfacePainter {
public:
    /// Call before the first mesh of each camera.
    void Begin();
    void Draw(const MeshDraw& draw, const DrawList& list);

private:
    struct Variant {
        Shader shader;
        bool knowsView = false;
    };

    const Shader& Use(unsigned features, const DrawList& list);

    std::map<unsigned, Variant> variants_;
};

}  // namespace nextstop
