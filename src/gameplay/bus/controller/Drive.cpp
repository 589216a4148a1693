#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {
namespace {

constexpr float kRunawayRpm = 3000;
constexpr float kTopReverseSpeed = 30;
/// Helps the bus into a turn at full steering. N m.
constexpr float kTurnInTorque = 5000;

/// How far a wheel hangs, from 0 at the bump stop to 1.
float Travel(const WheelCollider& wheel) {
    const std::optional<WheelHit> hit = wheel.GroundHit();
    return hit ? (-wheel.transform().PointToLocal(hit->point).y - wheel.radius) / wheel.suspensionDistance : 1;
}

void PushUp(RigidBody& body, const WheelCollider& wheel, float force) {
    if (wheel.IsGrounded()) body.AddForceAtPosition(wheel.transform().Up() * force, wheel.transform().Position());
}

void AntiRollBar(RigidBody& body, const WheelCollider& left, const WheelCollider& right, float stiffness) {
    const float force = (Travel(left) - Travel(right)) * stiffness;
    PushUp(body, left, -force);
    PushUp(body, right, force);
}

}  // namespace

void ZuvCarControllerV2::Braking() {
    if (Input::Button("Jump") || mobileHandbrake) {
        SetBrakes(brake, brake);
    } else if (std::abs(motorInput) <= 0.05f && !changingGear) {
        SetBrakes(brake / 25, brake / 25);  // The engine's drag.
    } else if (motorInput >= 0 || reversing) {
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
    differantialRatioRight = differantialRatioLeft = 1;
    if (!useDifferantial) return;
    const float right = std::abs((rwd ? RearRightWheelCollider : FrontRightWheelCollider)->Rpm());
    const float left = std::abs((rwd ? RearLeftWheelCollider : FrontLeftWheelCollider)->Rpm());
    const float sum = right + left;
    differantialDifference = Clamp(right - left, -50, 50);
    if (sum == 0) return;
    differantialRatioRight = Clamp01((sum + 5 + differantialDifference) / sum);
    differantialRatioLeft = Clamp01((sum + 5 - differantialDifference) / sum);
}

void ZuvCarControllerV2::AntiRollBars() {
    AntiRollBar(*rigid, *FrontLeftWheelCollider, *FrontRightWheelCollider, antiRoll);
    AntiRollBar(*rigid, *RearLeftWheelCollider, *RearRightWheelCollider, antiRoll);
    if (RearLeftWheelCollider->IsGrounded()) rigid->AddTorque(transform().Up() * steerInput * kTurnInTorque);
}

void ZuvCarControllerV2::Engine() {
    const float forwardSpeed = ForwardSpeed();
    speed = glm::length(rigid->velocity) * kSpeedUnits;
    acceleration = (forwardSpeed - lastVelocity) / Clock::PhysicsStep();
    lastVelocity = forwardSpeed;
    rigid->drag = Clamp01(acceleration / 50);
    steerAngle = Lerp(defsteerAngle, highspeedsteerAngle, InverseLerp(0, highspeedsteerAngleAtspeed, speed));

    if (!PrepareGears()) return;
    const float wheelRpm = std::abs(RearLeftWheelCollider->Rpm() + RearRightWheelCollider->Rpm());
    EngineRPM = Clamp((minEngineRPM + gearShiftRate * wheelRpm) / (currentGear + 1), minEngineRPM, maxEngineRPM);
    UpdateReverse(forwardSpeed);
    EngineAudio();
    if (rwd) DriveAxle(*RearLeftWheelCollider, *RearRightWheelCollider);
    if (fwd) DriveAxle(*FrontLeftWheelCollider, *FrontRightWheelCollider);
}

// The brake becomes the reverse pedal only after the bus has stood with it released.
void ZuvCarControllerV2::UpdateReverse(float forwardSpeed) {
    reversing = motorInput <= 0 && RearLeftWheelCollider->Rpm() < 20 && canGoReverseNow;
    if (autoReverse || (motorInput >= -0.1f && speed < 5)) {
        canGoReverseNow = true;
    } else if (motorInput < 0 && forwardSpeed > 1) {
        canGoReverseNow = false;
    }
}

void ZuvCarControllerV2::DriveAxle(WheelCollider& left, WheelCollider& right) {
    const float fastestRpm = std::max(std::abs(left.Rpm()), std::abs(right.Rpm()));
    if (reversing) {
        const bool pulls = speed < kTopReverseSpeed && fastestRpm < kRunawayRpm;
        left.motorTorque = right.motorTorque = pulls ? engineTorque * motorInput : 0;
    } else if (speed > maxspeed || fastestRpm > kRunawayRpm) {
        left.motorTorque = right.motorTorque = 0;
    } else {
        const float available = engineTorque * boostInput * engineTorqueCurve[currentGear].Evaluate(speed);
        left.motorTorque = available * Clamp01(motorInput * differantialRatioLeft);
        right.motorTorque = available * Clamp01(motorInput * differantialRatioRight);
    }
}

void ZuvCarControllerV2::Idle() {
    for (WheelCollider* wheel : Wheels()) wheel->motorTorque = 0;
    SetBrakes(brake / 12, brake / 12);
    FadeEngineAudio();
}

}  // namespace nextstop
