#pragma once

#include "platform/canvas/controls/Control.h"

namespace nextstop {

class Toggle;

/// Of the toggles that name the same group, at most one is on.
class ToggleGroup : public Component {
public:
    static void Describe(Description<ToggleGroup>& d);

    /// Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    Ref<Toggle> chosen_;
};

/// A switch that a tap flips.
class Toggle : public Control {
public:
    static void Describe(Description<Toggle>& d);

    Toggle() { pressedScale = 0.95f; }

    /// Active only while it is on, and only while it is off.
    Ref<Object> whenOn, whenOff;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

    void OnCreate() override { SetOnQuietly(isOn_); }
    void OnPointerClick(const Pointer& pointer) override;

private:
    bool isOn_ = false;
};

}  // namespace nextstop
