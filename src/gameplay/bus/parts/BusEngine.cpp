/*
 * Turns the bus's motion and pedal into engine speed, a reverse flag and wheel torques. Turn and
 * Drive read the speed stored by Move, and Drive the flag set by Turn, so that order keeps one
 * step's values together.
 */
#include "gameplay/bus/parts/BusEngine.h"

namespace nextstop {
namespace {

constexpr float kRunawayRpm = 3000;
constexpr float kTopReverseSpeed = 30;

}  // namespace

void BusEngine::Move(float velocity, float forwardSpeed, float step) {
    speed = velocity * kSpeedUnits;
    acceleration = (forwardSpeed - lastVelocity) / step;
    lastVelocity = forwardSpeed;
}

void BusEngine::Turn(const Reading& reading) {
    const float wheelRpm = std::abs(reading.rearLeftRpm + reading.rearRightRpm);
    // Gears count from 0, hence the + 1: with the defaults, 100 rpm on both rear wheels in gear 1
    // gives (1000 + 10 * 200) / 2 = 1500.
    EngineRPM = Clamp((minEngineRPM + gearShiftRate * wheelRpm) / (reading.gear + 1), minEngineRPM, maxEngineRPM);

    // The brake becomes the reverse pedal only after the bus has stood with it released.
    reversing = reading.motorInput <= 0 && reading.rearLeftRpm < 20 && canGoReverseNow;
    // Updated after its use above, so a change counts from the next call; when neither branch
    // applies, the flag keeps its value.
    if (autoReverse || (reading.motorInput >= -0.1f && speed < 5)) {
        canGoReverseNow = true;
    } else if (reading.motorInput < 0 && lastVelocity > 1) {
        canGoReverseNow = false;
    }
}

BusEngine::Torques BusEngine::Drive(const Axle& axle) const {
    const float fastestRpm = std::max(std::abs(axle.leftRpm), std::abs(axle.rightRpm));
    if (reversing) {
        const bool pulls = speed < kTopReverseSpeed && fastestRpm < kRunawayRpm;
        const float torque = pulls ? engineTorque * axle.motorInput : 0;
        return {torque, torque};
    }
    if (speed > maxspeed || fastestRpm > kRunawayRpm) return {};
    const float available = engineTorque * axle.boostInput * axle.gearShare;
    return {available * Clamp01(axle.motorInput * axle.leftRatio),
            available * Clamp01(axle.motorInput * axle.rightRatio)};
}

}  // namespace nextstop
