#pragma once

#include "gameplay/controls/AxisControl.h"
#include "platform/canvas/Pointer.h"

namespace nextstop {

/// An on-screen wheel that a finger turns and that springs back. Full clockwise lock writes +1.
class SteeringWheel : public AxisControl, public PointerHandler, public DragHandler {
public:
    static void Describe(Description<SteeringWheel>& d);

    SteeringWheel() { axisName = "Vertical"; }

    float m_MaxSteerAngle = 180;  ///< Degrees to full lock.
    float m_BackSpeed = 720;      ///< Degrees a second.

    Vec2 savePosition;    ///< Its centre on the screen.
    Vec2 newDir, oldDir;  ///< From the centre towards the finger.
    float zAngle = 0;     ///< Degrees, anticlockwise.
    float dir = 0;        ///< `zAngle` as a share of full lock.
    bool isDraging = false;

    /// Degrees from `p0` to `p1`, anticlockwise.
    static float GetAngleDir(Vec2 p0, Vec2 p1);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Vec2 DirectionTo(const Pointer& pointer);
};

}  // namespace nextstop
