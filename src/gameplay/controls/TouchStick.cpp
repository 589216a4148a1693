/*
 * Turns drags into two axes: the pad gathers movement and writes it as a speed once a frame, while
 * the joystick writes a position from the pointer event itself.
 */
#include "gameplay/controls/TouchStick.h"

namespace nextstop {

void TwoAxisControl::Describe(Description<TwoAxisControl>& d) {
    d.Field("horizontalAxis", &TwoAxisControl::horizontalAxis)
        .Field("verticalAxis", &TwoAxisControl::verticalAxis)
        .Field("axisLayer", &TwoAxisControl::axisLayer);
}

void TwoAxisControl::OnDisable() {
    ReleaseAxis(horizontalAxis, axisLayer);
    ReleaseAxis(verticalAxis, axisLayer);
}

void TwoAxisControl::Write(Vec2 value) const {
    Input::SetAxis(horizontalAxis, value.x, axisLayer);
    Input::SetAxis(verticalAxis, value.y, axisLayer);
}

void TouchPad::OnFrame() {
    // Clearing the sum makes a finger that rests write zero. Dividing by the time makes the result
    // independent of the frame rate: 10 pixels in a thirtieth of a second give 5.
    if (Clock::RealDelta() > 0) Write(std::exchange(moved_, {}) / (Clock::RealDelta() * 60));
}

void Joystick::Describe(Description<Joystick>& d) {
    d.Base<TwoAxisControl>().Field("knob", &Joystick::knob).Field("range", &Joystick::range);
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 value = pointer.In(transform()) / range;
    // Lengths up to 1 pass unchanged; longer ones keep their direction, so (3, 4) becomes (0.6,
    // 0.8).
    Hold(value / std::max(glm::length(value), 1.0f));
}

void Joystick::OnDisable() {
    // Comes before the base call, because Hold writes the axes that the base then releases.
    Hold({});
    TwoAxisControl::OnDisable();
}

void Joystick::Hold(Vec2 value) {
    if (knob) knob->transform().SetLocalPosition(Vec3(value * range, 0));
    Write(value);
}

}  // namespace nextstop
