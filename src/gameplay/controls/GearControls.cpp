/*
 * Drives with one pedal in two ways: one component writes 1 or -1 straight to an axis according to
 * a switch, the other only changes the value a separate axis button moves towards.
 */
#include "gameplay/controls/GearControls.h"

#include "gameplay/controls/AxisButton.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/graphics/Image.h"

namespace nextstop {

void ThrottleCtrl1::Describe(Description<ThrottleCtrl1>& d) {
    d.Field("gears", &ThrottleCtrl1::gears)
        .Field("Name", &ThrottleCtrl1::Name)
        .Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
        .Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}

void ThrottleCtrl1::OnThrottleDown() {
    // The switch is read at the press alone, so flipping it under a held pedal has no effect until
    // the next press.
    Input::SetAxis(Name, gears->IsOn() ? 1 : -1);
}

void ThrottleCtrl1::OnThrottleUp() {
    Input::SetAxis(Name, 0);
}

void DirCtrl::Describe(Description<DirCtrl>& d) {
    d.Field("button", &DirCtrl::button)
        .Field("dButton", &DirCtrl::dButton)
        .Field("rButton", &DirCtrl::rButton)
        .Method("OnUp", &DirCtrl::OnUp)
        .Method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::OnUp() {
    Choose(1, *dButton, *rButton);
}

void DirCtrl::OnDown() {
    Choose(-1, *rButton, *dButton);
}

void DirCtrl::Choose(float direction, Image& lit, Image& dimmed) {
    lit.color = kWhite;
    dimmed.color = {0.5f, 0.5f, 0.5f, 1};
    // A held button turns round at its own speed: from 1 to -1 at a responseSpeed of 3 takes about
    // 0.67 seconds.
    button->axisValue = direction;
}

}  // namespace nextstop
