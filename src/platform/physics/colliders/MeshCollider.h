#pragma once

#include "platform/physics/colliders/Collider.h"

namespace nextstop {

class Mesh;

/// Collides as a mesh's triangles, from both sides. As a trigger, or on a body that is not kinematic, it is the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Description<MeshCollider>& d);

    std::shared_ptr<Mesh> mesh;  ///< When none is given, that of the MeshRenderer on its object.
    bool convex = false;

    void OnCreate() override;

protected:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;
};

}  // namespace nextstop
