#pragma once

#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {

/// One wheel of a simple vehicle, and what the driver's input does to it.
struct WheelControl {
    static void Describe(Description<WheelControl>& d);

    Ref<WheelCollider> collider;
    float nomralStiffness = 0;          ///< Of the collider's forward friction, as the vehicle found it.
    FrictionCurve fwheelFrinctionCure;  ///< That friction.
    Ref<Object> model;
    float Rotation = 0;    ///< Degrees that the model has rolled.
    float SteerAngle = 0;  ///< Degrees at full lock.
    float Torque = 0;      ///< N m at full throttle.
    bool HasSteering = false;
    bool HasTorque = false;
    bool HasEBrake = false;
};

/// Drives a vehicle with no gearbox: the input axes scale each wheel's torque and lock.
class VehicleController : public Component {
public:
    static void Describe(Description<VehicleController>& d);

    std::string ThrottleAxisName = "Vertical";
    std::string SteeringAxisName = "Horizontal";
    std::string EBrakeButtonName = "Jump";
    bool isCanUse = false;  ///< A rider is aboard.
    int NumWheels = 0;      ///< How many of `Wheels` are used.
    std::vector<WheelControl> Wheels;
    float EBrakePower = 0;      ///< N m
    float EBrakeStiffness = 2;  ///< Of the forward friction while the e-brake is on.
    float NotCtrlGrag = 2;      ///< The body's drag while neither throttle nor e-brake is pressed.
    Vec3 CenterOfMass;
    bool HasInAirControl = false;
    float InAirYawSpeed = 0, InAirPitchSpeed = 0, InAirRollSpeed = 0;  ///< Degrees a second.
    bool LimitHorizontalVelocity = false;
    float MaxHorizontalVelocity = 0;  ///< m/s

    Ref<RigidBody> rigibody;
    float normalDrag = 0;
    Vec3 currentVelocity;
    /// Whether it was set up usably when it was created. If not, it does nothing.
    bool IsInitialized = false;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    // VehicleChecks.cpp
    void Initialize();
    void CheckInputNames();
    void CheckWheel(WheelControl& wheel, int number);
    void WarnOfMismatches() const;

    void WheelUpdate(WheelControl& wheel) const;
    void AlignWheel(WheelControl& wheel) const;
    void TurnInTheAir();
};

}  // namespace nextstop
