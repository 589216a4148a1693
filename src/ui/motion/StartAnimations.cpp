/*
 * Runs tweens that bring an item or a number from a start value to an end value. StartTween ends
 * the former run, asks the subclass's Begin for a tween and then puts the shared loop, easing and
 * delay settings on it. Begin must create that tween on the same entity that TweenTarget returns,
 * because EndTween finds tweens by that target alone. Colour and text animations go through Drive,
 * which redraws them from the number it moves.
 */
#include "ui/motion/StartAnimations.h"

#include "platform/canvas/text/RichText.h"

namespace nextstop {

void StartAnimation::Describe(Description<StartAnimation>& d) {
    d.Field("delay", &StartAnimation::delay)
        .Field("duration", &StartAnimation::duration)
        .Field("easeType", &StartAnimation::easeType)
        .Field("loopCount", &StartAnimation::loopCount)
        .Field("loopType", &StartAnimation::loopType);
    d.Method("StartTween", &StartAnimation::StartTween).Method("EndTween", &StartAnimation::EndTween);
}

void StartAnimation::StartTween() {
    // Without this a second start would leave two tweens writing the same value.
    EndTween();
    Begin().Loops(loopCount, loopType).RealTime().Eased(easeType).Delay(delay);
}

void TransformAnimation::Describe(Description<TransformAnimation>& d) {
    d.Base<StartAnimation>()
        .Field("item", &TransformAnimation::item)
        .Field("startValue", &TransformAnimation::startValue)
        .Field("endValue", &TransformAnimation::endValue);
}

Tween AnchorPositionAnimation::Begin() {
    // Written at once rather than by the tween, so the item already stands at its start during the
    // delay.
    item->transform().SetAnchoredPosition3D(startValue);
    return Tweens::AnchoredMove(*item, endValue, duration);
}

Tween ScaleAnimation::Begin() {
    item->transform().SetLocalScale(startValue);
    return Tweens::Scale(*item, endValue, duration);
}

void RotationAnimation::Describe(Description<RotationAnimation>& d) {
    d.Base<TransformAnimation>().Field("rotateMode", &RotationAnimation::rotateMode);
}

Tween RotationAnimation::Begin() {
    item->transform().SetLocalAngles(startValue);
    return Tweens::LocalRotate(*item, endValue, duration, rotateMode);
}

void NumberAnimation::Describe(Description<NumberAnimation>& d) {
    d.Base<StartAnimation>()
        .Field("startValue", &NumberAnimation::startValue)
        .Field("endValue", &NumberAnimation::endValue);
}

// The tween keeps writing to `number` after this returns, so it must be a member of this
// component, whose OnDestroy ends the tween.
Tween NumberAnimation::Drive(float& number, const std::function<void()>& show) {
    number = startValue;
    // Shows the start value before the first update comes.
    show();
    return Tweens::Field(*this, number, endValue, duration).OnUpdate(*this, show);
}

void ColorAniamtion::Describe(Description<ColorAniamtion>& d) {
    d.Base<NumberAnimation>()
        .Field("item", &ColorAniamtion::item)
        .Field("currentValue", &ColorAniamtion::currentValue)
        .Field("colorGradient", &ColorAniamtion::colorGradient)
        .Method("FreshColor", &ColorAniamtion::FreshColor);
}

void TextAnimation::Describe(Description<TextAnimation>& d) {
    d.Base<NumberAnimation>()
        .Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("currentLength", &TextAnimation::currentLength)
        .Method("FreshText", &TextAnimation::FreshText);
}

void TextAnimation::FreshText() {
    // Cutting whole characters rather than bytes keeps a multi-byte one from being split.
    const std::u32string characters = DecodeUtf8(tipInfo);
    // The fraction is dropped below: 2.7 shows two characters, and a value past the end shows the
    // whole text.
    const float count = Clamp(currentLength, 0, static_cast<float>(characters.size()));
    item->text = EncodeUtf8(characters.substr(0, static_cast<size_t>(count)));
}

}  // namespace nextstop
