#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/tween/Ease.h"

namespace nextstop {

/// Grows its object while it is pressed.
class ButtonScaleTween : public Component, public PointerHandler {
public:
    static void Describe(Description<ButtonScaleTween>& d);

    Vec3 scaleTarget{1.1f};
    float tweenTime = 0.3f;  ///< seconds of real time
    Ease ease = Ease::OutExpo;
    Vec3 oldScale{1};

    /// Takes the present scale as the one at rest.
    void UpdateScaleValue();

    void OnPointerDown(const Pointer&) override { ScaleTo(scaleTarget); }
    void OnPointerUp(const Pointer&) override { ScaleTo(oldScale); }
    void OnPointerExit(const Pointer&) override { ScaleTo(oldScale); }

private:
    void ScaleTo(Vec3 scale);
};

/// Gives its object a source that holds a click and follows the sound switch. It takes presses, but plays nothing.
class ButtonSound : public Component, public PointerHandler {
public:
    static void Describe(Description<ButtonSound>& d);

    std::shared_ptr<AudioClip> click;
    Ref<AudioSource> source;

    void OnFirstFrame() override;
};

class ButtonSoundOnClick : public ButtonSound {
public:
    static void Describe(Description<ButtonSoundOnClick>& d) { d.Base<ButtonSound>(); }
};

/// Shows one of two pictures, as the toggle on its object stands.
class ONOFF : public Component {
public:
    static void Describe(Description<ONOFF>& d);

    Ref<Image> on, off;
    Ref<Toggle> toggle;

    void OnFirstFrame() override { toggle = object().Require<Toggle>(); }
    void OnFrame() override;
};

}  // namespace nextstop
