/*
 * Turns the driver's input into motor torque, brake torque, drag and anti-roll forces.
 * `Differantial` leaves two ratios that `DriveAxle` hands to the engine, so it has to run before
 * `Engine` for them to match the present wheel speeds. `Engine` also sets `steerAngle`, by which
 * the steering code scales its input. `Braking` and `Idle` both write through `SetBrakes`, so the
 * last to run decides the brake torque.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {
namespace {

/// Helps the bus into a turn at full steering. N m.
constexpr float kTurnInTorque = 5000;

/// How far a wheel hangs, from 0 at the bump stop to 1.
float Travel(const WheelCollider& wheel) {
    // With radius 0.5 and suspension distance 0.3, a contact 0.65 below the wheel's origin gives
    // 0.5. A wheel in the air counts as fully extended.
    const std::optional<WheelHit> hit = wheel.GroundHit();
    return hit ? (-wheel.transform().PointToLocal(hit->point).y - wheel.radius) / wheel.suspensionDistance : 1;
}

void PushUp(RigidBody& body, const WheelCollider& wheel, float force) {
    if (wheel.IsGrounded()) body.AddForceAtPosition(wheel.transform().Up() * force, wheel.transform().Position());
}

void AntiRollBar(RigidBody& body, const WheelCollider& left, const WheelCollider& right, float stiffness) {
    // Left at 1 and right at 0.4 with a stiffness of 10000 gives 6000 N: the left side is pulled
    // down and the right pushed up. A side in the air gets no force.
    const float force = (Travel(left) - Travel(right)) * stiffness;
    PushUp(body, left, -force);
    PushUp(body, right, force);
}

}  // namespace

void ZuvCarControllerV2::Braking() {
    if (Input::Button("Jump") || mobileHandbrake) {
        SetBrakes(brake, brake);
    } else if (std::abs(motorInput) <= 0.05f && !gearbox.changingGear) {
        // Skipped during a gear change, when the gas is cut, so that a shift does not slow the
        // bus.
        SetBrakes(brake / 25, brake / 25);  // The engine's drag.
    } else if (motorInput >= 0 || engine.reversing) {
        // In reverse a negative input is the throttle, so it must not brake.
        SetBrakes(0, 0);
    } else {
        SetBrakes(brake * -motorInput, brake * -motorInput / 2);
    }
}

void ZuvCarControllerV2::SetBrakes(float front, float rear) {
    FrontLeftWheelCollider->brakeTorque = FrontRightWheelCollider->brakeTorque = front;
    RearLeftWheelCollider->brakeTorque = RearRightWheelCollider->brakeTorque = rear;
}

void ZuvCarControllerV2::Differantial() {
    // Reset first, so that neither early return leaves old ratios behind.
    differantialRatioRight = differantialRatioLeft = 1;
    if (!useDifferantial) return;
    const float right = std::abs((rwd ? RearRightWheelCollider : FrontRightWheelCollider)->Rpm());
    const float left = std::abs((rwd ? RearLeftWheelCollider : FrontLeftWheelCollider)->Rpm());
    const float sum = right + left;
    differantialDifference = Clamp(right - left, -50, 50);
    if (sum == 0) return;
    // At 110 rpm right and 90 left the ratios are 1 (225 / 200, clamped) and 0.925 (185 / 200).
    // The 5 lets small differences pass without effect.
    differantialRatioRight = Clamp01((sum + 5 + differantialDifference) / sum);
    differantialRatioLeft = Clamp01((sum + 5 - differantialDifference) / sum);
}

void ZuvCarControllerV2::AntiRollBars() {
    AntiRollBar(*rigid, *FrontLeftWheelCollider, *FrontRightWheelCollider, antiRoll);
    AntiRollBar(*rigid, *RearLeftWheelCollider, *RearRightWheelCollider, antiRoll);
    if (RearLeftWheelCollider->IsGrounded()) rigid->AddTorque(transform().Up() * steerInput * kTurnInTorque);
}

void ZuvCarControllerV2::Engine() {
    engine.Move(glm::length(rigid->velocity), ForwardSpeed(), Clock::PhysicsStep());
    rigid->drag = Clamp01(engine.acceleration / 50);
    // With angles 40 and 10, half of `highspeedsteerAngleAtspeed` gives 25.
    steerAngle = Lerp(defsteerAngle, highspeedsteerAngle, InverseLerp(0, highspeedsteerAngleAtspeed, engine.speed));

    // Drag and steering are already updated by now; without a ready gearbox the wheels keep their
    // last motor torque.
    if (!gearbox.Prepare(engine.maxspeed)) return;
    engine.Turn({.motorInput = motorInput,
                 .gear = gearbox.currentGear,
                 .rearLeftRpm = RearLeftWheelCollider->Rpm(),
                 .rearRightRpm = RearRightWheelCollider->Rpm()});
    // Reversing input is negative, so its size is what the sound gets.
    sounds.Engine(engine.reversing ? std::abs(motorInput) : motorInput, engine.Revs());
    if (rwd) DriveAxle(*RearLeftWheelCollider, *RearRightWheelCollider);
    if (fwd) DriveAxle(*FrontLeftWheelCollider, *FrontRightWheelCollider);
}

void ZuvCarControllerV2::DriveAxle(WheelCollider& left, WheelCollider& right) {
    const auto [toLeft, toRight] = engine.Drive({.leftRpm = left.Rpm(),
                                                 .rightRpm = right.Rpm(),
                                                 .motorInput = motorInput,
                                                 .boostInput = boostInput,
                                                 .leftRatio = differantialRatioLeft,
                                                 .rightRatio = differantialRatioRight,
                                                 .gearShare = gearbox.Share(engine.speed)});
    left.motorTorque = toLeft;
    right.motorTorque = toRight;
}

void ZuvCarControllerV2::Idle() {
    for (WheelCollider* wheel : Wheels()) wheel->motorTorque = 0;
    // About twice the drag of coasting in `Braking`: a `brake` of 1200 gives 100 here and 48
    // there.
    SetBrakes(brake / 12, brake / 12);
    sounds.FadeEngine();
}

}  // namespace nextstop
