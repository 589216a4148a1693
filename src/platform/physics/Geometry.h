#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/math/Math.h"

namespace nextstop {

/// A place and a facing, without scale.
struct Pose {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

namespace bullet {
class TriangleTree;
}

/// Triangles to collide with. Colliders that share one also share its search tree.
struct CollisionMesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> textureCoords;             ///< One per position, or none.
    std::vector<std::uint32_t> indices;          ///< Three per triangle.
    std::shared_ptr<bullet::TriangleTree> tree;  ///< Built on first use.
};

struct BoxGeometry {
    Vec3 size;
    bool operator==(const BoxGeometry&) const = default;
};

struct SphereGeometry {
    float radius = 0;
    bool operator==(const SphereGeometry&) const = default;
};

struct CapsuleGeometry {
    float radius = 0;
    float height = 0;  ///< From tip to tip.
    int axis = 1;
    bool operator==(const CapsuleGeometry&) const = default;
};

struct MeshGeometry {
    std::shared_ptr<CollisionMesh> mesh;
    Vec3 scale;
    bool convex = false;  ///< The hull of the mesh stands in for its triangles.
    bool operator==(const MeshGeometry&) const = default;
};

/// A collider's shape in metres, with its object's scale already applied.
using Geometry = std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, MeshGeometry>;

}  // namespace nextstop
