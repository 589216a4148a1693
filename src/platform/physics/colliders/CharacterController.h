#pragma once

#include "platform/physics/colliders/PrimitiveColliders.h"

namespace nextstop {

/// An upright capsule that walks: it goes where it is told, slides along walls and steps up kerbs. No force moves it,
/// not even gravity.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Description<CharacterController>& d);

    float stepOffset = 0.3f;  ///< m; the highest ledge it steps onto.
    float slopeLimit = 45;    ///< Degrees; anything steeper is a wall.

    /// Moves its object by as much of `motion` as there is room for.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded_; }

protected:
    bool IsWalker() const override { return true; }

private:
    /// Moves `at` until something is in the way, and gives that surface's normal.
    std::optional<Vec3> Advance(Vec3& at, Vec3 motion);
    void Slide(Vec3& at, Vec3 motion);

    bool grounded_ = false;
};

}  // namespace nextstop
