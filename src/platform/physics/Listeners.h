#pragma once

#include "platform/physics/colliders/Collider.h"

// A component derives from one of these as well to hear of contacts. Events come after each physics step, to the
// components of both colliders' objects and of the objects that hold their rigid bodies, enabled or not. A collider
// that is switched off or destroyed leaves without an exit.
namespace nextstop {

/// Hears when two colliders overlap, of which at least one is a trigger and at least one belongs to a rigid body or is
/// a character controller.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// A meeting of two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 relativeVelocity;               ///< The other's velocity less its own, before the impact. m/s.
    std::vector<ContactPoint> contacts;  ///< Empty on exit.
};

/// Hears when two solid colliders touch, of which at least one belongs to a rigid body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;
};

}  // namespace nextstop
