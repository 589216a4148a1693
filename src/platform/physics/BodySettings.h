#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace nextstop {

/// What a rigid body is made of. Any of it may change between two steps.
struct BodySettings {
    float mass = 1;                ///< kg
    float drag = 0;                ///< The share of its speed that the body loses in a second.
    float angularDrag = 0.05f;     ///< The same for its spin.
    float maxAngularVelocity = 7;  ///< rad/s
    bool useGravity = true;
    bool isKinematic = false;  ///< Moved only through its transform, and pushes other bodies aside.
    Vec3 freezePosition;       ///< 1 for each world axis along which the body must not move.
    Vec3 freezeRotation;       ///< 1 for each world axis about which the body must not turn.
    /// In metres from the body's origin, along its own axes. None: the middle of its colliders.
    std::optional<Vec3> centerOfMass;

    bool operator==(const BodySettings&) const = default;
};

}  // namespace nextstop
