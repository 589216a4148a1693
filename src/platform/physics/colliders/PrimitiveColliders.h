/*
 * Colliders with simple shapes, which add only their fields and the geometry made from them; the
 * base class calls MakeGeometry whenever it refits the fixture.
 */
#pragma once

#include "platform/physics/colliders/Collider.h"

namespace nextstop {

class BoxCollider : public Collider {
public:
    static void Describe(Description<BoxCollider>& d);

    Vec3 size{1};

protected:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;
};

/// Under an uneven scale it stays round, and takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Description<SphereCollider>& d);

    float radius = 0.5f;

protected:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;
};

// The order matters, because the value serves as an index into the scale's components.
enum class CapsuleAxis { X, Y, Z };
BOOST_DESCRIBE_ENUM(CapsuleAxis, X, Y, Z)

class CapsuleCollider : public Collider {
public:
    static void Describe(Description<CapsuleCollider>& d);

    float radius = 0.5f;
    // Below twice the radius the shape ends up as a sphere.
    float height = 2;  ///< From tip to tip.
    CapsuleAxis direction = CapsuleAxis::Y;

protected:
    std::optional<Geometry> MakeGeometry(Vec3 scale) const override;
};

}  // namespace nextstop
