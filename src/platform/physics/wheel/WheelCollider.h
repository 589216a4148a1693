#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/wheel/Wheel.h"

namespace nextstop {

/// A wheel's contact with the ground in the last physics step.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float force = 0;         ///< N that the ground carries.
    float forwardSlip = 0;   ///< Positive when it spins, negative when it is dragged; -1 is locked.
    float sidewaysSlip = 0;  ///< Positive when it slides to its right.
};

/// A sprung wheel of the rigid body above it. Its centre is the top of the suspension's travel: the hub hangs up to
/// `suspensionDistance` below. It is a ray, so it carries the body but bumps into nothing.
class WheelCollider : public Component, public WheelSettings {
public:
    static void Describe(Description<WheelCollider>& d);

    Vec3 center;

    /// Revolutions a minute; positive rolls forward.
    float Rpm() const;
    bool IsGrounded() const { return wheel_.Contact().has_value(); }
    /// None in the air.
    std::optional<WheelHit> GroundHit() const;
    /// The hub, with its steering and spin.
    Pose WorldPose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;

    /// Looks for the ground and starts the wheel's step.
    Wheel& BeginStep(const BodyMotion& motion, float step);
    std::optional<WheelContact> FindGround(const WheelSettings& scaled);

    Wheel wheel_;
    Ref<RigidBody> body_;
    Ref<Collider> ground_;
    float angle_ = 0;  ///< Degrees rolled.
};

}  // namespace nextstop
