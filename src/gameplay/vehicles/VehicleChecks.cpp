/*
 * Checks a vehicle's settings once, as it is created, and logs what it finds. Faults that would
 * stop the vehicle from working go through Reject, which clears IsInitialized; mere oddities only
 * warn. The checks carry on after a rejection, so one run lists all the problems they can find.
 */
#include "gameplay/vehicles/VehicleController.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

/// What is amiss with a vehicle, as the log says it.
std::string Complaint(const Object& vehicle, std::string_view what) {
    return fmt::format("VehicleController: {}{}.", vehicle.name, what);
}

void WarnIf(bool amiss, const Object& vehicle, std::string_view what) {
    if (amiss) Log::Write(LogLevel::Warning, Complaint(vehicle, what));
}

void Reject(VehicleController& vehicle, std::string_view what) {
    Log::Write(LogLevel::Error, Complaint(vehicle.object(), what));
    vehicle.IsInitialized = false;
}

}  // namespace

void VehicleController::Initialize() {
    // Set before the checks, which can only clear it; setting it afterwards would undo a
    // rejection.
    IsInitialized = true;
    if (NumWheels < 0 || NumWheels > std::ssize(Wheels)) {
        Reject(*this, fmt::format(" is set to use {} wheels but lists {}", NumWheels, Wheels.size()));
    } else {
        // The count is no larger than the list here, so this only trims: with 6 listed and 4 in
        // use, the last two are dropped.
        Wheels.resize(NumWheels);
    }
    CheckInputNames();
    // The log counts wheels from 1, while WheelUpdate and AlignWheel are registered by an index
    // from 0.
    for (int number = 1; WheelControl & wheel : Wheels) CheckWheel(wheel, number++);
    WarnOfMismatches();
}

void VehicleController::CheckInputNames() {
    const auto check = [&](const std::string& name, const char* role, const char* kind) {
        // An empty name means that the control is not used, which is allowed.
        if (name.empty() || Input::IsKeyAxis(name)) return;
        Reject(*this, fmt::format("'s {0} {1} ({2}) is not a valid {1} name", role, kind, name));
    };
    check(ThrottleAxisName, "throttle", "axis");
    check(SteeringAxisName, "steering", "axis");
    check(EBrakeButtonName, "e-brake", "button");
}

void VehicleController::CheckWheel(WheelControl& wheel, int number) {
    const std::string which = fmt::format("'s wheel #{} ", number);
    WarnIf(wheel.HasTorque && wheel.Torque == 0, object(), which + "is set to have torque but no torque value");
    WarnIf(wheel.HasSteering && wheel.SteerAngle == 0, object(), which + "is set to have steering but no steer angle");
    WarnIf(!wheel.model, object(), which + "does not have an object");
    if (!wheel.collider) {
        Reject(*this, which + "does not have a wheel collider");
        // Without a collider there is no friction to read below.
        return;
    }
    // The curve is copied before any e-brake alters it, so WheelUpdate can put the original
    // stiffness back.
    wheel.fwheelFrinctionCure = wheel.collider->forwardFriction;
    wheel.nomralStiffness = wheel.fwheelFrinctionCure.stiffness;
}

void VehicleController::WarnOfMismatches() const {
    // Warns when exactly one of the two is present, and names that one; both or neither is fine.
    const auto together = [&](bool one, bool other, const char* onlyOne, const char* onlyOther) {
        WarnIf(one != other, object(), fmt::format(" has {}", one ? onlyOne : onlyOther));
    };
    // A flag without a value does not count, so such a wheel can cause a warning here besides its
    // own in CheckWheel.
    const auto pulls = [](const WheelControl& wheel) { return wheel.HasTorque && wheel.Torque != 0; };
    const auto steers = [](const WheelControl& wheel) { return wheel.HasSteering && wheel.SteerAngle != 0; };

    together(!ThrottleAxisName.empty(), std::ranges::any_of(Wheels, pulls), "a throttle axis but no wheels with torque",
             "wheels with torque but no throttle axis");
    together(!SteeringAxisName.empty(), std::ranges::any_of(Wheels, steers),
             "a steering axis but no wheels with steering angles", "wheels with steering angles but no steering axis");
    together(EBrakePower != 0, !EBrakeButtonName.empty(), "e-brake power but no e-brake button",
             "an e-brake button but no e-brake power");
    together(HasInAirControl, InAirYawSpeed != 0 || InAirPitchSpeed != 0 || InAirRollSpeed != 0,
             "in-air control but has no in-air speeds", "in-air speeds but does not have in-air control");
    WarnIf(LimitHorizontalVelocity && MaxHorizontalVelocity == 0, object(), " has a maximum horizontal velocity of 0");
}

}  // namespace nextstop
