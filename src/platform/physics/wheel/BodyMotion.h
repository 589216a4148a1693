#pragma once

#include "platform/math/Math.h"

namespace nextstop {

/// What impulses act on: the mass and velocity of one body, in world axes.
struct BodyMotion {
    Vec3 centerOfMass;
    float inverseMass = 0;
    glm::mat3 inverseInertia{0};
    Vec3 velocity;         ///< m/s
    Vec3 angularVelocity;  ///< rad/s

    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(angularVelocity, point - centerOfMass); }

    /// The change of speed along `direction` that a unit impulse at `point` causes there.
    float Response(Vec3 point, Vec3 direction) const {
        const Vec3 lever = glm::cross(point - centerOfMass, direction);
        return inverseMass + glm::dot(lever, inverseInertia * lever);
    }

    void ApplyImpulse(Vec3 point, Vec3 impulse) {
        velocity += impulse * inverseMass;
        angularVelocity += inverseInertia * glm::cross(point - centerOfMass, impulse);
    }
};

}  // namespace nextstop
