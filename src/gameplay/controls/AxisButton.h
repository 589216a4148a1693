#pragma once

#include "gameplay/controls/AxisControl.h"
#include "platform/canvas/Pointer.h"

namespace nextstop {

/// An on-screen pedal or arrow: pushes its axis towards a value for as long as it is held. Of two that are held on
/// one axis, the later in the scene wins.
class AxisButton : public AxisControl, public PointerHandler {
public:
    static void Describe(Description<AxisButton>& d);

    float axisValue = 1;
    float responseSpeed = 3;  ///< Of the axis, a second: a short tap is a gentle push.

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Release();

    int fingers_ = 0;
    float value_ = 0;
};

}  // namespace nextstop
