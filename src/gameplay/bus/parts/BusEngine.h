#pragma once

#include "platform/math/Math.h"

namespace nextstop {

/// The engine: how fast the bus goes and the engine turns, when the brake pedal has become the reverse pedal, and
/// what torque a driven axle gets. Speeds are in the bus's own unit, three for each metre a second.
struct BusEngine {
    static constexpr float kSpeedUnits = 3;

    float engineTorque = 2500;  ///< N m on each driven wheel, at the peak.
    float maxEngineRPM = 6000;
    float minEngineRPM = 1000;
    float maxspeed = 180;
    float gearShiftRate = 10;  ///< Engine revolutions for each of a wheel.
    bool autoReverse = false;

    float speed = 0;
    float acceleration = 0;  ///< m/s^2, forward.
    float lastVelocity = 0;  ///< m/s, forward.
    float EngineRPM = 0;
    bool canGoReverseNow = false;
    bool reversing = false;

    /// Takes in a physics step's motion: `velocity` and `forwardSpeed` in m/s, `step` in seconds.
    void Move(float velocity, float forwardSpeed, float step);

    /// What the engine turns with, once its gear is known. Rpm of wheels.
    struct Reading {
        float motorInput = 0;
        int gear = 0;
        float rearLeftRpm = 0;
        float rearRightRpm = 0;
    };
    /// Sets the revolutions, and whether the bus now reverses.
    void Turn(const Reading& reading);

    /// One driven axle: its wheels' rpm, the driver's pedal and boost, the differential's shares and the gear's share.
    struct Axle {
        float leftRpm = 0;
        float rightRpm = 0;
        float motorInput = 0;
        float boostInput = 1;
        float leftRatio = 1;
        float rightRatio = 1;
        float gearShare = 1;
    };
    struct Torques {
        float left = 0;
        float right = 0;
        bool operator==(const Torques&) const = default;
    };
    Torques Drive(const Axle& axle) const;

    /// Where the engine stands in its range, roughly 0..1.
    float Revs() const { return (EngineRPM - minEngineRPM / 1.5f) / (minEngineRPM + maxEngineRPM); }
};

}  // namespace nextstop
