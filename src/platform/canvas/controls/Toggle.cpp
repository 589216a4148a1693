/*
 * Keeps a switch, its two pictures and its group in step. SetOn does nothing without a change and
 * raises the event, while SetOnQuietly applies the state, and switches off the group's former
 * choice.
 */
#include "platform/canvas/controls/Toggle.h"

namespace nextstop {

void ToggleGroup::Describe(Description<ToggleGroup>& d) {
    d.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Description<Toggle>& d) {
    d.Base<Control>()
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
    d.Field("isOn", &Toggle::IsOn, &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // A template only stores the state; OnCreate applies it.
    if (std::exchange(isOn_, on) == on || object().IsTemplate()) return;
    SetOnQuietly(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
    isOn_ = on;
    SetActive(whenOn, on);
    SetActive(whenOff, !on);
    if (!on || !group) return;
    // The new choice is recorded before the old toggle's event is raised, so its listeners find
    // the group up to date.
    const Ref<Toggle> before = std::exchange(group->chosen_, this);
    if (before && before != this) before->SetOn(false);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!IsInteractable() || (isOn_ && group && !group->allowSwitchOff)) return;
    PlayClickSound();
    SetOn(!isOn_);
}

}  // namespace nextstop
