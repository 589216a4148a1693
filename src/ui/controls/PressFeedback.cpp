/*
 * Small reactions of a control to its user. One component tweens its scale between a rest and a
 * pressed value, one prepares an audio source on its first frame, and one copies a toggle's state
 * to two images.
 */
#include "ui/controls/PressFeedback.h"

#include "core/sound/SoundSetting.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void ButtonScaleTween::Describe(Description<ButtonScaleTween>& d) {
    d.Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease)
        .Field("oldScale", &ButtonScaleTween::oldScale)
        .Method("UpdateScaleValue", &ButtonScaleTween::UpdateScaleValue);
}

void ButtonScaleTween::UpdateScaleValue() {
    // Call this while the object is at rest, because a scale read in mid-tween would become the
    // new rest. A rest of 2 gives a target of 2.2.
    oldScale = transform().LocalScale();
    scaleTarget = oldScale * 1.1f;
}

void ButtonScaleTween::ScaleTo(Vec3 scale) {
    Tweens::Scale(object(), scale, tweenTime).Eased(ease).RealTime();
}

void ButtonSound::Describe(Description<ButtonSound>& d) {
    d.Field("click", &ButtonSound::click).State("source", &ButtonSound::source);
}

void ButtonSound::OnFirstFrame() {
    source = object().Add<AudioSource>();
    SoundSetting::AdditionSoundAudio(source, false);
    source->clip = click;
    source->loop = false;
}

void ONOFF::Describe(Description<ONOFF>& d) {
    d.Field("on", &ONOFF::on).Field("off", &ONOFF::off).State("toggle", &ONOFF::toggle);
}

void ONOFF::OnFrame() {
    // The toggle is polled each frame, so changes made by code show too.
    if (!toggle) return;
    nextstop::SetEnabled(on, toggle->IsOn());
    nextstop::SetEnabled(off, !toggle->IsOn());
}

}  // namespace nextstop
