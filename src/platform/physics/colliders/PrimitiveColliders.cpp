/*
 * Applies the object's world scale to the fields of each simple shape. The sign of a scale is
 * dropped, as these shapes look the same mirrored.
 */
#include "platform/physics/colliders/PrimitiveColliders.h"

namespace nextstop {

void BoxCollider::Describe(Description<BoxCollider>& d) {
    d.Base<Collider>();
    ShapeField(d, "size", &BoxCollider::size);
}

std::optional<Geometry> BoxCollider::MakeGeometry(Vec3 scale) const {
    return BoxGeometry{glm::abs(size * scale)};
}

void SphereCollider::Describe(Description<SphereCollider>& d) {
    d.Base<Collider>();
    ShapeField(d, "radius", &SphereCollider::radius);
}

std::optional<Geometry> SphereCollider::MakeGeometry(Vec3 scale) const {
    scale = glm::abs(scale);
    return SphereGeometry{radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& d) {
    d.Base<Collider>();
    ShapeField(d, "radius", &CapsuleCollider::radius);
    ShapeField(d, "height", &CapsuleCollider::height);
    ShapeField(d, "direction", &CapsuleCollider::direction);
}

std::optional<Geometry> CapsuleCollider::MakeGeometry(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    // The remainders pick the two axes across the capsule: for Y, 1, they are 2 and 0. With a
    // scale of (2, 3, 1), a radius of 0.5 becomes 1 and a height of 2 becomes 6.
    return CapsuleGeometry{radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), height * scale[axis], axis};
}

}  // namespace nextstop
