#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/Geometry.h"

namespace nextstop::bullet {

/// The search tree over a mesh's triangles. It reads the mesh's own arrays, so it lives inside the mesh.
class TriangleTree {
public:
    explicit TriangleTree(CollisionMesh& mesh);

    btBvhTriangleMeshShape& Shape() { return shape_; }

private:
    btTriangleIndexVertexArray triangles_;
    btBvhTriangleMeshShape shape_;
};

/// A mesh geometry's mesh must outlive the shape.
std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry);

}  // namespace nextstop::bullet
