/*
 * Holds a mesh's vertices and indices in memory and copies them to a GL buffer on first need.
 * Loading goes through ModelFile, whose parts own the meshes, so two paths into one loaded file
 * can share a mesh.
 */
#include "platform/render/Mesh.h"

#include "platform/render/ModelFile.h"

namespace nextstop {

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    const size_t mark = path.find('#');
    const auto file = Resources::Load<ModelFile>(path.substr(0, mark));
    if (!file) return nullptr;
    // The first part exists because ModelFile refuses a file without meshes. An unknown part name
    // gives null.
    return mark == path.npos ? file->parts.front().mesh : file->Find(path.substr(mark + 1));
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Section> sections)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), sections_(std::move(sections)) {
    // Worked out once here, so the bounds outlast KeepOnlyInGl.
    for (const MeshVertex& vertex : vertices_) bounds.Add(vertex.position);
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions(vertices_.size());
    std::ranges::transform(vertices_, positions.begin(), &MeshVertex::position);
    return positions;
}

const VertexBuffer& Mesh::Buffer() const {
    if (!buffer_) {
        buffer_ = VertexBuffer(sizeof(MeshVertex), {{VertexAttribute::Float, 3, offsetof(MeshVertex, position)},
                                                    {VertexAttribute::Byte, 4, offsetof(MeshVertex, normalAndGlow)},
                                                    {VertexAttribute::Byte, 4, offsetof(MeshVertex, color)},
                                                    {VertexAttribute::Float, 2, offsetof(MeshVertex, uv)}});
        buffer_->Upload(vertices_, indices_);
    }
    return *buffer_;
}

void Mesh::KeepOnlyInGl() {
    // The upload has to come before the vectors are emptied, or GL would get nothing. Assigning
    // new vectors gives up their memory, which clear() would keep. The sections stay, because Draw
    // needs them.
    Buffer();
    vertices_ = std::vector<MeshVertex>();
    indices_ = std::vector<uint32_t>();
}

void Mesh::Draw(size_t section) const {
    Buffer().Draw(sections_[section].first, sections_[section].count);
}

}  // namespace nextstop
