#pragma once

#include <optional>

#include "platform/render/Bounds.h"
#include "platform/render/gl/Bitmap.h"
#include "platform/render/gl/VertexBuffer.h"
#include "platform/resources/Resources.h"

namespace nextstop {

struct MeshVertex {
    Vec3 position;
    /// The normal, from -1..1 into a byte each, and then how much the vertex glows.
    glm::u8vec4 normalAndGlow{128, 255, 128, 0};
    Rgba8 color{255};
    Vec2 uv;

    Vec3 Normal() const { return Vec3(normalAndGlow) / 127.5f - 1.0f; }
    void SetNormal(Vec3 normal) { normalAndGlow = {glm::round((normal + 1.0f) * 127.5f), normalAndGlow.w}; }
};

/// Triangles, clockwise seen from their front. The path "Bus/car1#Wheel" is that part of models/Bus/car1.glb; with no
/// part named it is the file's first. A mesh goes to GL when it is first drawn.
class Mesh : public Resource {
public:
    /// A run of indices drawn with one material.
    struct Section {
        size_t first = 0;
        size_t count = 0;
        /// The material that the model file asks for.
        std::string material;
    };

    static std::shared_ptr<Mesh> Load(const std::string& path);
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Section> sections);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    std::vector<Vec3> Positions() const;
    /// Three for each triangle.
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Section>& Sections() const { return sections_; }

    void Draw(size_t section) const;
    /// For a mesh that is only ever drawn: sends it to GL now, and empties Vertices() and Indices().
    void KeepOnlyInGl();

    Bounds bounds;
    /// A simpler mesh that stands in for it from afar, or null.
    std::shared_ptr<Mesh> far;

private:
    const VertexBuffer& Buffer() const;

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Section> sections_;
    mutable std::optional<VertexBuffer> buffer_;
};

}  // namespace nextstop
