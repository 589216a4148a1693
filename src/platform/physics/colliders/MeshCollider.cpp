/*
 * Gives a mesh collider its geometry. Colliders that use the same mesh share one copy of its
 * triangles, found through a table, and with it the search tree that is later built inside that
 * copy.
 */
#include "platform/physics/colliders/MeshCollider.h"

#include <map>

#include "platform/render/MeshRenderer.h"

namespace nextstop {
namespace {

/// The triangles of the meshes that some collider is using, so that twenty like road tiles build one search tree.
struct CollisionMeshes {
    // Both sides are weak, so the table keeps nothing alive. Ordering by owner still works for a
    // key whose mesh is gone.
    std::map<std::weak_ptr<Mesh>, std::weak_ptr<CollisionMesh>, std::owner_less<>> inUse;
};

std::shared_ptr<CollisionMesh> TrianglesOf(const std::shared_ptr<Mesh>& mesh) {
    auto& inUse = State<CollisionMeshes>().inUse;
    if (auto known = inUse[mesh].lock()) return known;

    auto triangles = std::make_shared<CollisionMesh>();
    triangles->positions = mesh->Positions();
    triangles->indices = mesh->Indices();
    for (const MeshVertex& vertex : mesh->Vertices()) triangles->textureCoords.push_back(vertex.uv);
    inUse[mesh] = triangles;
    // Dead entries are cleared only when a new mesh comes in. The new entry stays, since the local
    // pointer still holds its triangles.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    return triangles;
}

}  // namespace

void MeshCollider::Describe(Description<MeshCollider>& d) {
    d.Base<Collider>();
    ShapeField(d, "mesh", &MeshCollider::mesh);
    ShapeField(d, "convex", &MeshCollider::convex);
}

void MeshCollider::OnCreate() {
    const auto* renderer = object().Get<MeshRenderer>();
    // A mesh that was set by hand wins. The renderer's is taken once, so a later change there is
    // not followed.
    if (!mesh && renderer) mesh = renderer->mesh;
}

std::optional<Geometry> MeshCollider::MakeGeometry(Vec3 scale) const {
    if (!mesh || mesh->Indices().empty()) return std::nullopt;
    return MeshGeometry{TrianglesOf(mesh), scale, convex};
}

}  // namespace nextstop
