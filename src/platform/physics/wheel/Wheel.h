#pragma once

#include <optional>
#include <span>

#include "platform/physics/wheel/BodyMotion.h"
#include "platform/physics/wheel/FrictionCurve.h"

namespace nextstop {

struct SuspensionSpring {
    static void Describe(Description<SuspensionSpring>& d);

    float spring = 35000;  ///< N/m, slack at full extension.
    float damper = 4500;   ///< N s/m
};

/// What a wheel is made of, and what its driver asks of it.
struct WheelSettings {
    float radius = 0.5f;              ///< m
    float mass = 20;                  ///< kg; gives the spin its inertia and adds nothing to the body.
    float suspensionDistance = 0.3f;  ///< m that the hub can drop below its mount.
    SuspensionSpring suspensionSpring;
    FrictionCurve forwardFriction{.extremumSlip = 0.4f, .asymptoteSlip = 0.8f};
    FrictionCurve sidewaysFriction;

    float motorTorque = 0;  ///< N m; negative drives backwards.
    float brakeTorque = 0;  ///< N m
    float steerAngle = 0;   ///< Degrees; positive turns right.
};

/// Where a wheel's ray met the ground.
struct WheelContact {
    Vec3 point;
    Vec3 normal;
    Vec3 groundVelocity;
    Vec3 axle;            ///< The steered wheel's right-hand direction.
    float extension = 0;  ///< m from the mount down to the hub; negative past the bump stop.
};

/// One wheel's run-time state and its part in a physics step: a push-only spring, a spin and two friction limits.
class Wheel {
public:
    /// Starts a step. `body` still has the velocity of the last step, which is what the damper must see.
    void Begin(const WheelSettings& settings, const std::optional<WheelContact>& contact, const BodyMotion& body,
               float step);
    /// Finishes the step for all wheels of one body, whose velocity must by now include gravity and other forces.
    static void Solve(std::span<Wheel* const> wheels, BodyMotion& body);

    const std::optional<WheelContact>& Contact() const { return contact_; }
    /// rad/s; positive rolls forward.
    float Spin() const { return spin_; }
    /// N that the ground carries.
    float Load() const { return load_; }
    /// Positive when the tyre turns faster than the ground passes.
    float ForwardSlip() const { return forward_.slip; }
    /// Positive when the tyre slides to its right.
    float SidewaysSlip() const { return sideways_.slip; }

private:
    /// One direction of friction in the contact plane.
    struct Friction {
        Vec3 direction;
        float response = 0;  ///< m/s per N s
        float limit = 0;     ///< N s in this step
        float impulse = 0;   ///< N s so far in this step
        float slip = 0;
    };

    float SpeedAlong(const Friction& friction, const BodyMotion& body) const;
    void SetImpulse(Friction& friction, float impulse, BodyMotion& body);
    void SolveForward(BodyMotion& body);
    void SolveSideways(BodyMotion& body);
    void End(const BodyMotion& body);

    std::optional<WheelContact> contact_;
    Friction forward_, sideways_;
    float spin_ = 0;
    float load_ = 0;
    float step_ = 0;
    float radius_ = 0;
    float inertia_ = 0;       ///< kg m^2
    float brakeImpulse_ = 0;  ///< N m s that the brake can take in this step.
    float flex_ = 0;          ///< Sideways m/s that the rolling tyre yields per N s.
};

}  // namespace nextstop
