#pragma once

#include "gameplay/controls/AxisControl.h"
#include "platform/canvas/Pointer.h"

namespace nextstop {

/// An area of the screen whose drags write two axes.
class TwoAxisControl : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Description<TwoAxisControl>& d);

    std::string horizontalAxis = "TX";
    std::string verticalAxis = "TY";
    InputAxisLayer axisLayer = InputAxisLayer::TouchAxes;

    void OnDisable() override;

protected:
    void Write(Vec2 value) const;
};

/// Writes how fast a finger moves over it, in pixels for each sixtieth of a second.
class TouchPad : public TwoAxisControl {
public:
    static void Describe(Description<TouchPad>& d) { d.Base<TwoAxisControl>(); }

    void OnDrag(const Pointer& pointer) override { moved_ += pointer.delta; }
    void OnFrame() override;

private:
    Vec2 moved_;
};

/// Writes how far a finger holds its knob from the middle, in -1..1.
class Joystick : public TwoAxisControl {
public:
    static void Describe(Description<Joystick>& d);

    Ref<Object> knob;  ///< A child.
    float range = 70;  ///< Canvas units from the middle to full travel.

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Hold({}); }
    void OnDisable() override;

private:
    void Hold(Vec2 value);
};

}  // namespace nextstop
