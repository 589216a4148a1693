#pragma once

#include "gameplay/controls/AxisControl.h"

namespace nextstop {

/// Writes the device's sideways tilt to an axis, unclamped.
class AccelerometerAxis : public AxisControl {
public:
    static void Describe(Description<AccelerometerAxis>& d) {
        d.Base<AxisControl>().Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
    }

    float gyroTiltMultiplier = 2;

    void OnFrame() override { Write(Input::Acceleration().x * gyroTiltMultiplier); }
};

/// Writes the device's tilt towards the player to a touch axis.
class AccelerometerAxis_Z : public AccelerometerAxis {
public:
    static void Describe(Description<AccelerometerAxis_Z>& d) { d.Base<AccelerometerAxis>(); }

    AccelerometerAxis_Z() { axisLayer = InputAxisLayer::TouchAxes; }

    void OnCreate() override { axisLayer = InputAxisLayer::TouchAxes; }
    void OnFrame() override { Write(Input::Acceleration().z * gyroTiltMultiplier); }
};

}  // namespace nextstop
