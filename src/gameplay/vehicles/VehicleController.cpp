/*
 * Turns the input axes into motor torque, brake torque and steering on the wheel colliders, and
 * makes the wheel models follow them. OnCreate must succeed first: the physics step and the frame
 * both return at once while IsInitialized is false. The physics step limits speed and picks the
 * drag; the frame feeds the wheels, turns an airborne vehicle and lastly aligns the models.
 */
#include "gameplay/vehicles/VehicleController.h"

#include "platform/input/Input.h"

namespace nextstop {

void WheelControl::Describe(Description<WheelControl>& d) {
    d.Field("collider", &WheelControl::collider)
        .Field("nomralStiffness", &WheelControl::nomralStiffness)
        .Field("fwheelFrinctionCure", &WheelControl::fwheelFrinctionCure)
        .Field("model", &WheelControl::model)
        .Field("Rotation", &WheelControl::Rotation)
        .Field("SteerAngle", &WheelControl::SteerAngle)
        .Field("Torque", &WheelControl::Torque)
        .Field("HasSteering", &WheelControl::HasSteering)
        .Field("HasTorque", &WheelControl::HasTorque)
        .Field("HasEBrake", &WheelControl::HasEBrake);
}

void VehicleController::Describe(Description<VehicleController>& d) {
    using Self = VehicleController;
    d.Field("ThrottleAxisName", &Self::ThrottleAxisName)
        .Field("SteeringAxisName", &Self::SteeringAxisName)
        .Field("EBrakeButtonName", &Self::EBrakeButtonName)
        .Field("isCanUse", &Self::isCanUse)
        .Field("NumWheels", &Self::NumWheels)
        .Field("Wheels", &Self::Wheels)
        .Field("EBrakePower", &Self::EBrakePower)
        .Field("EBrakeStiffness", &Self::EBrakeStiffness)
        .Field("NotCtrlGrag", &Self::NotCtrlGrag)
        .Field("CenterOfMass", &Self::CenterOfMass)
        .Field("HasInAirControl", &Self::HasInAirControl)
        .Field("InAirYawSpeed", &Self::InAirYawSpeed)
        .Field("InAirPitchSpeed", &Self::InAirPitchSpeed)
        .Field("InAirRollSpeed", &Self::InAirRollSpeed)
        .Field("LimitHorizontalVelocity", &Self::LimitHorizontalVelocity)
        .Field("MaxHorizontalVelocity", &Self::MaxHorizontalVelocity)
        .State("rigibody", &Self::rigibody)
        .State("normalDrag", &Self::normalDrag)
        .State("currentVelocity", &Self::currentVelocity)
        .State("IsInitialized", &Self::IsInitialized)
        .Method("Initialize", &Self::Initialize)
        // By the wheel's place in `Wheels`: a record has no id to pass.
        .Method("WheelUpdate", [](Self& self, int wheel) { self.WheelUpdate(self.Wheels.at(wheel)); })
        .Method("AlignWheel", [](Self& self, int wheel) { self.AlignWheel(self.Wheels.at(wheel)); });
}

void VehicleController::OnCreate() {
    rigibody = object().GetOrAdd<RigidBody>();
    // Kept now because OnPhysicsStep overwrites the body's drag, and this is the value it goes
    // back to.
    normalDrag = rigibody->drag;
    Initialize();
    if (!IsInitialized) {
        Log::Error("VehicleController: There were problems initializing {0}. This class will not run.", object().name);
    }
    rigibody->centerOfMass = CenterOfMass;
}

void VehicleController::OnPhysicsStep() {
    if (!IsInitialized) return;
    if (LimitHorizontalVelocity) {
        // A reference, so the assignment below changes the body itself.
        Vec3& velocity = rigibody->velocity;
        currentVelocity = {velocity.x, 0, velocity.z};
        if (glm::length(currentVelocity) > MaxHorizontalVelocity) {
            // Only the horizontal part is scaled, so falling is not slowed. With a limit of 10, a
            // velocity of (12, -3, 16) is 20 along the ground and becomes (6, -3, 8).
            velocity = Normalized(currentVelocity) * MaxHorizontalVelocity + kUp * velocity.y;
        }
    }
    const bool pressed = Input::Axis(ThrottleAxisName) != 0 || Input::Axis(EBrakeButtonName) != 0;
    // Letting go of both controls swaps in the other drag, which slows a coasting vehicle when it
    // is the larger.
    rigibody->drag = pressed ? normalDrag : NotCtrlGrag;
}

void VehicleController::OnFrame() {
    if (!IsInitialized) return;
    if (isCanUse) {
        for (WheelControl& wheel : Wheels) WheelUpdate(wheel);
    }
    // The collider can be used unchecked, since CheckWheel rejects a vehicle that has a wheel
    // without one.
    const auto isGrounded = [](const WheelControl& wheel) { return wheel.collider->IsGrounded(); };
    // One wheel on the ground is enough to prevent turning. An empty wheel list counts as
    // airborne.
    if (HasInAirControl && std::ranges::none_of(Wheels, isGrounded)) TurnInTheAir();
    for (WheelControl& wheel : Wheels) {
        // A missing model is only a warning in CheckWheel, so it has to be tested here.
        if (wheel.model) AlignWheel(wheel);
    }
}

void VehicleController::WheelUpdate(WheelControl& wheel) const {
    WheelCollider& collider = *wheel.collider;
    collider.motorTorque = wheel.Torque * Input::Axis(ThrottleAxisName);
    if (wheel.HasEBrake) {
        const float brake = Input::Axis(EBrakeButtonName);
        collider.brakeTorque = EBrakePower * brake;
        // The stiffness is changed in the stored copy, and the whole curve is then assigned back
        // to the collider. Releasing the brake restores the value saved by CheckWheel.
        wheel.fwheelFrinctionCure.stiffness = brake != 0 ? EBrakeStiffness : wheel.nomralStiffness;
        collider.forwardFriction = wheel.fwheelFrinctionCure;
    }
    if (wheel.HasSteering) collider.steerAngle = wheel.SteerAngle * Input::Axis(SteeringAxisName);
}

void VehicleController::TurnInTheAir() {
    const float steering = Input::Axis(SteeringAxisName) * Clock::Delta();
    const float throttle = Input::Axis(ThrottleAxisName) * Clock::Delta();
    // The speeds are degrees a second at full input: 90 gives 1.5 degrees in a frame of 1/60 s.
    // The steering axis both yaws and rolls the vehicle.
    transform().Rotate({0, steering * InAirYawSpeed, 0});
    transform().Rotate({-throttle * InAirPitchSpeed, 0, 0});
    transform().Rotate({0, 0, -steering * InAirRollSpeed});
}

void VehicleController::AlignWheel(WheelControl& wheel) const {
    // Moving within 50 degrees of straight ahead rolls the wheels forwards; any other direction
    // rolls them backwards.
    const float direction = Angle(transform().Forward(), rigibody->velocity) < 50 ? 1 : -1;
    // This is 100 degrees for each metre travelled, whatever the wheel's size: 5 m/s turns the
    // model 500 degrees a second.
    wheel.Rotation += direction * glm::length(rigibody->velocity) * Clock::Delta() * 100;
    wheel.model->transform().SetPosition(wheel.collider->transform().Position());
    // The steer angle is read back from the collider, which is why OnFrame runs WheelUpdate first.
    wheel.model->transform().SetLocalAngles({wheel.Rotation, wheel.collider->steerAngle, 0});
}

}  // namespace nextstop
