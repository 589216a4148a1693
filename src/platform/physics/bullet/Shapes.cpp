/*
 * Turns a geometry description into a Bullet collision shape. MakeShape visits the variant and so
 * picks the Make overload for what it holds. Primitives are built outright, while a mesh becomes
 * either a hull of its points or a scaled view of a triangle tree that is built once and then kept
 * in the mesh.
 */
#include "platform/physics/bullet/Shapes.h"

#include "platform/physics/bullet/Convert.h"

namespace nextstop::bullet {
namespace {

using ShapePointer = std::unique_ptr<btCollisionShape>;

/// An object scaled to nothing must still give a shape that can be divided by. m.
constexpr float kLeastSize = 1e-3f;
constexpr float kHullMargin = 0.01f;

ShapePointer Make(const BoxGeometry& box) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box.size * 0.5f, kLeastSize)));
}

ShapePointer Make(const SphereGeometry& sphere) {
    return std::make_unique<btSphereShape>(std::max(sphere.radius, kLeastSize));
}

ShapePointer Make(const CapsuleGeometry& capsule) {
    const float radius = std::max(capsule.radius, kLeastSize);
    // Bullet measures a capsule between the centres of its caps, so both radii come off the
    // height: 2 m tall with a radius of 0.5 leaves a shaft of 1. A height below two radii gives 0,
    // which is a sphere.
    const float shaft = std::max(capsule.height - 2 * radius, 0.0f);
    if (capsule.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (capsule.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

ShapePointer MakeHull(const CollisionMesh& mesh, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounding box, which recalcLocalAabb works out once at the end, after
    // the margin that it includes is set.
    for (const Vec3& position : mesh.positions) hull->addPoint(ToBullet(position * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

ShapePointer Make(const MeshGeometry& geometry) {
    Vec3 scale = geometry.scale;
    for (int axis = 0; axis < 3; ++axis) {
        // The sign is put back so that a mirrored mesh stays mirrored: -0.0002 becomes -0.001.
        scale[axis] = std::copysign(std::max(std::abs(scale[axis]), kLeastSize), scale[axis]);
    }
    CollisionMesh& mesh = *geometry.mesh;
    if (geometry.convex) return MakeHull(mesh, scale);
    // The scale sits in the wrapper below and not in the tree, so shapes of any scale can share
    // one tree.
    if (!mesh.tree) mesh.tree = std::make_shared<TriangleTree>(mesh);
    return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh.tree->Shape(), ToBullet(scale));
}

}  // namespace

// Bullet keeps pointers into both arrays, so they must not be resized afterwards, and there must
// be at least one position.
TriangleTree::TriangleTree(CollisionMesh& mesh)
    : triangles_(static_cast<int>(mesh.indices.size() / 3), reinterpret_cast<int*>(mesh.indices.data()),
                 3 * sizeof(std::uint32_t), static_cast<int>(mesh.positions.size()), &mesh.positions.front().x,
                 sizeof(Vec3)),
      shape_(&triangles_, true) {}

std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry) {
    return std::visit([](const auto& shape) { return Make(shape); }, geometry);
}

}  // namespace nextstop::bullet
