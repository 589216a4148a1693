#pragma once

#include "platform/scene/Component.h"

// For layouts with a single pedal, whose direction the player chooses beside it.
namespace nextstop {

class AxisButton;
class Image;
class Toggle;

/// A pedal that drives forward while the `gears` switch is on, and backward while it is off.
class ThrottleCtrl1 : public Component {
public:
    static void Describe(Description<ThrottleCtrl1>& d);

    Ref<Toggle> gears;
    std::string Name;  ///< The axis.

    void OnThrottleDown();
    void OnThrottleUp();

    void OnDisable() override { OnThrottleUp(); }
};

/// The D and R keys that set the direction of an axis button.
class DirCtrl : public Component {
public:
    static void Describe(Description<DirCtrl>& d);

    Ref<AxisButton> button;
    Ref<Image> dButton;
    Ref<Image> rButton;

    void OnUp();
    void OnDown();

    void OnFirstFrame() override { OnUp(); }

private:
    void Choose(float direction, Image& lit, Image& dimmed);
};

}  // namespace nextstop
