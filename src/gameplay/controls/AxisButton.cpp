/*
 * Counts the fingers on the button and, while there is at least one, moves a private value towards
 * axisValue and writes it to the axis every frame.
 */
#include "gameplay/controls/AxisButton.h"

namespace nextstop {
namespace {

constexpr float kPressedScale = 0.92f;

}  // namespace

void AxisButton::Describe(Description<AxisButton>& d) {
    d.Base<AxisControl>().Field("axisValue", &AxisButton::axisValue).Field("responseSpeed", &AxisButton::responseSpeed);
}

void AxisButton::OnPointerDown(const Pointer&) {
    ++fingers_;
    transform().SetLocalScale(Vec3(kPressedScale));
}

void AxisButton::OnPointerUp(const Pointer&) {
    if (--fingers_ <= 0) Release();
}

void AxisButton::OnFrame() {
    // An idle button writes nothing, so another control on the same axis keeps what it wrote.
    if (fingers_ == 0) return;
    value_ = MoveTowards(value_, axisValue, responseSpeed * Clock::Delta());
    Write(value_);
}

void AxisButton::OnDisable() {
    Release();
    AxisControl::OnDisable();
}

void AxisButton::Release() {
    fingers_ = 0;
    value_ = 0;
    Write(0);
    transform().SetLocalScale(Vec3(1));
}

}  // namespace nextstop
