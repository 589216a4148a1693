#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/render/gl/GlContext.h"

namespace nextstop {

/// One member of a vertex. Its place in the layout is its `layout(location = N)` in the shader.
struct VertexAttribute {
    /// A byte reaches the shader as 0..1.
    enum Type { Float, Byte };

    Type type;
    int components;
    size_t offset;
};

/// Indexed triangles held by GL.
class VertexBuffer {
public:
    enum class Usage { Static, EveryFrame };

    VertexBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> layout, Usage usage = Usage::Static);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), indices);
    }
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    void Draw() const { Draw(0, indexCount_); }
    /// Draws with the shader in use, and adds to the context's counts.
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    GlObject array_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    Usage usage_;
    size_t indexCount_ = 0;
};

}  // namespace nextstop
