#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {
namespace {

constexpr float kShiftTime = 0.5f;  // s
/// The gearbox changes down when the engine is within this of idling. Revolutions a minute.
constexpr float kDownShiftMargin = 500;

/// Full torque in the first gear and a quarter in the others, falling to none at top speed.
Curve TorqueCurve(int gear, float maxspeed) {
    const float peak = gear == 0 ? 1 : 0.25f;
    const float slope = maxspeed > 0 ? -peak / maxspeed : 0;
    return {{0, peak}, {maxspeed, 0, slope, slope}};
}

}  // namespace

void ZuvCarControllerV2::EngineCurveInit() {
    if (totalGears <= 0) {
        Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        return;
    }
    gearSpeed.clear();
    engineTorqueCurve.clear();
    currentGear = 0;
    for (int gear = 0; gear < totalGears; ++gear) {
        gearSpeed.push_back(maxspeed * gear / totalGears);
        engineTorqueCurve.push_back(TorqueCurve(gear, maxspeed));
    }
}

bool ZuvCarControllerV2::CheckEngineGearCheckArrayError() const {
    return std::ssize(gearSpeed) != totalGears || std::ssize(engineTorqueCurve) != totalGears;
}

bool ZuvCarControllerV2::PrepareGears() {
    if (totalGears <= 0) return false;
    if (CheckEngineGearCheckArrayError()) EngineCurveInit();
    currentGear = Clamp(currentGear, 0, totalGears - 1);
    return true;
}

void ZuvCarControllerV2::ShiftGears() {
    if (!PrepareGears()) return;
    const bool canGoUp = currentGear < totalGears - 1 && !changingGear;
    if (!automaticGear) {
        if (canGoUp && Input::ButtonDown("ZuvShiftUp")) StartRoutine(ChangingGear(currentGear + 1));
        if (currentGear >= 1 && Input::ButtonDown("ZuvShiftDown")) StartRoutine(ChangingGear(currentGear - 1));
        return;
    }

    if (canGoUp && speed > gearSpeed[currentGear + 1] && RearLeftWheelCollider->Rpm() >= 0) {
        StartRoutine(ChangingGear(currentGear + 1));
    }
    if (currentGear >= 1 && EngineRPM < minEngineRPM + kDownShiftMargin && !changingGear) {
        // The highest gear that the speed allows; at a standstill, the first.
        int gear = totalGears - 1;
        while (gear > 0 && speed <= gearSpeed[gear]) --gear;
        StartRoutine(ChangingGear(gear));
    }
}

Routine ZuvCarControllerV2::ChangingGear(int gear) {
    changingGear = true;
    GearAudio();
    co_await Wait::Seconds(kShiftTime);
    changingGear = false;
    currentGear = gear;
}

}  // namespace nextstop
