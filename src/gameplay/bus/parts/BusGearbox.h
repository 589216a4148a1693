#pragma once

#include "platform/math/Curve.h"

namespace nextstop {

/// The bus's gears: which one is in, a torque curve and a starting speed for each, and when to change. A change takes
/// time, which the owner waits out between `BeginChange` and `EndChange`.
struct BusGearbox {
    bool automaticGear = true;
    int totalGears = 6;
    std::vector<Curve> engineTorqueCurve;  ///< For each gear, the share of the engine's torque by speed.
    std::vector<float> gearSpeed;          ///< For each gear, the speed at which it begins.

    int currentGear = 0;
    bool changingGear = false;

    /// What the gearbox looks at when it decides.
    struct Reading {
        float speed = 0;
        float engineRpm = 0;
        float idleRpm = 0;
        float rearLeftRpm = 0;
        bool shiftUp = false;  ///< Pressed this frame; read only by a manual gearbox.
        bool shiftDown = false;
    };

    /// Rebuilds both tables for a top speed, and goes back to the first gear. False, and an error, with no gears.
    bool Build(float maxspeed);
    /// True when a table does not have `totalGears` entries.
    bool Misfits() const;
    /// Builds the tables when they do not fit and keeps the gear in range; false when there are no gears at all.
    bool Prepare(float maxspeed);
    /// The share of the engine's torque that the present gear passes on at this speed.
    float Share(float speed) const { return engineTorqueCurve[currentGear].Evaluate(speed); }

    /// The changes to start this frame, in order; the last to finish wins.
    std::vector<int> Choose(const Reading& reading) const;
    void BeginChange() { changingGear = true; }
    void EndChange(int gear) {
        changingGear = false;
        currentGear = gear;
    }
};

}  // namespace nextstop
