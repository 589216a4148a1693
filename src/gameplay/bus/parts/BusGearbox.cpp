#include "gameplay/bus/parts/BusGearbox.h"

#include "platform/app/Log.h"

namespace nextstop {
namespace {

/// The gearbox changes down when the engine is within this of idling. Revolutions a minute.
constexpr float kDownShiftMargin = 500;

/// Full torque in the first gear and a quarter in the others, falling to none at top speed.
Curve TorqueCurve(int gear, float maxspeed) {
    const float peak = gear == 0 ? 1 : 0.25f;
    const float slope = maxspeed > 0 ? -peak / maxspeed : 0;
    return {{0, peak}, {maxspeed, 0, slope, slope}};
}

}  // namespace

bool BusGearbox::Build(float maxspeed) {
    if (totalGears <= 0) {
        Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        return false;
    }
    gearSpeed.clear();
    engineTorqueCurve.clear();
    currentGear = 0;
    for (int gear = 0; gear < totalGears; ++gear) {
        gearSpeed.push_back(maxspeed * gear / totalGears);
        engineTorqueCurve.push_back(TorqueCurve(gear, maxspeed));
    }
    return true;
}

bool BusGearbox::Misfits() const {
    return std::ssize(gearSpeed) != totalGears || std::ssize(engineTorqueCurve) != totalGears;
}

bool BusGearbox::Prepare(float maxspeed) {
    if (totalGears <= 0) return false;
    if (Misfits()) Build(maxspeed);
    currentGear = std::clamp(currentGear, 0, totalGears - 1);
    return true;
}

std::vector<int> BusGearbox::Choose(const Reading& reading) const {
    std::vector<int> changes;
    const bool canGoUp = currentGear < totalGears - 1 && !changingGear;
    if (!automaticGear) {
        if (canGoUp && reading.shiftUp) changes.push_back(currentGear + 1);
        // A change down may overtake one under way.
        if (currentGear >= 1 && reading.shiftDown) changes.push_back(currentGear - 1);
        return changes;
    }

    if (canGoUp && reading.speed > gearSpeed[currentGear + 1] && reading.rearLeftRpm >= 0) {
        changes.push_back(currentGear + 1);
    } else if (currentGear >= 1 && !changingGear && reading.engineRpm < reading.idleRpm + kDownShiftMargin) {
        // The highest gear that the speed allows; at a standstill, the first.
        int gear = totalGears - 1;
        while (gear > 0 && reading.speed <= gearSpeed[gear]) --gear;
        changes.push_back(gear);
    }
    return changes;
}

}  // namespace nextstop
