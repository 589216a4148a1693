/*
 * Adds a root object, events and three more animated properties to the shared show and hide
 * behaviour. FindChannel ties the tween type to a live value and its three stage values, and
 * Capture uses that link to store the present value as a stage. Show and Hide switch the root on,
 * announce the change and keep the tween's handle, which Interrupt needs to stop it. TweenOver
 * does the closing work, and its order matters to callbacks and listeners.
 */
#include "ui/tween/WidgetTween.h"

namespace nextstop::Velloq::Widget {
namespace {

/// An authoring operation, for this component and, given a list, for each of those.
void DescribeForLists(Description<UITween>& d, const char* name, void (UITween::*operation)()) {
    d.Method(name, operation).Method(name, [operation](UITween&, const UITween::List& list) {
        for (UITween* tween : list) {
            // The list form acts on the list alone, not on the component it is called on, and
            // skips empty references.
            if (tween) (tween->*operation)();
        }
    });
}

template <class T>
void DescribeTransformValue(Description<UITween>& d, const char* name, T (Transform::*get)() const,
                            void (Transform::*set)(T)) {
    d.State(
        name, [get](UITween& self) { return (self.transform().*get)(); },
        [set](UITween& self, T value) { (self.transform().*set)(value); });
}

}  // namespace

void UITween::Describe(Description<UITween>& d) {
    d.Base<ShowHideTween>()
        .Field("tweenType", &UITween::tweenType)
        .Field("isHideFromTarget", &UITween::isHideFromTarget)
        .Field("startAlpha", &UITween::startAlpha)
        .Field("showTargetAlpha", &UITween::showTargetAlpha)
        .Field("hideAlpha", &UITween::hideAlpha)
        .Field("startFillAmont", &UITween::startFillAmont)
        .Field("showTargetFillAmont", &UITween::showTargetFillAmont)
        .Field("hideFillAmont", &UITween::hideFillAmont)
        .Field("colorGradient", &UITween::colorGradient)
        .Field("currentGradient", &UITween::currentGradient)
        .Field("showStartColorGradient", &UITween::showStartColorGradient)
        .Field("showTargetColorGradient", &UITween::showTargetColorGradient)
        .Field("hideColorGradient", &UITween::hideColorGradient)
        .Field("hideActive", &UITween::hideActive)
        .Field("showActive", &UITween::showActive)
        .Field("rootTarget", &UITween::rootTarget)
        .Field("m_handler", &UITween::m_handler)
        .Field("TweenStartEvent", &UITween::TweenStartEvent)
        .Field("TweenOverEvent", &UITween::TweenOverEvent);
    d.Method("PerformOnHideTweens", &UITween::Hide)
        .Method("PerformOnHideTweens", [](UITween& self, Value /*callBack*/) { self.Hide(); })
        .Method("SetActive", &UITween::SetActive)
        .Method("InvokeTweenStartEvent", [](UITween& self) { self.TweenStartEvent.Raise(); })
        .Method("InvokeTweenOverEvent", [](UITween& self) { self.TweenOverEvent.Raise(); })
        .Method("GetTweenHandler", &UITween::GetTweenHandler)
        .Method("GetUIImage", &UITween::GetUIImage)
        .Method("GetCanvasGroup", &UITween::GetCanvasGroup)
        .Method("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup)
        .Method("CopySettings", &UITween::CopySettings);
    DescribeForLists(d, "UpdateShowStartValue", &UITween::UpdateShowStartValue);
    DescribeForLists(d, "UpdateTargetValue", &UITween::UpdateTargetValue);
    DescribeForLists(d, "UpdateHideValue", &UITween::UpdateHideValue);
    DescribeForLists(d, "UpdateCurrentGradientColorValue", &UITween::UpdateCurrentGradientColorValue);
    DescribeValues(d);
    DescribeByName(d);
}

/// The object's live values, for authoring.
void UITween::DescribeValues(Description<UITween>& d) {
    d.State("GetPositionValue", &UITween::PositionValue, &UITween::SetPositionValue);
    DescribeTransformValue(d, "GetRotationValue", &Transform::LocalAngles, &Transform::SetLocalAngles);
    DescribeTransformValue(d, "GetScaleValue", &Transform::LocalScale, &Transform::SetLocalScale);
    DescribeTransformValue(d, "GetUiRectSizeValue", &Transform::SizeDelta, &Transform::SetSizeDelta);
    // Two names for the same colour, read and written through the same pair of methods.
    d.State("GetColorValue", &UITween::uIComponentColor, &UITween::SetUIComponentColor)
        .State("uIComponentColor", &UITween::uIComponentColor, &UITween::SetUIComponentColor)
        .State("GradientValue", &UITween::currentGradient, &UITween::SetGradientValue);
    // Reads as 1 when the object has no canvas group. Writing goes through Require instead of the
    // lookup that can give null.
    d.State(
        "AlphaValue", [](UITween& self) { return self.GetCanvasGroup() ? self.canvasGroup->alpha : 1; },
        [](UITween& self, float alpha) { self.object().Require<CanvasGroup>().alpha = alpha; });
    d.State(
        "FillAmountValue", [](UITween& self) { return self.GetUIImage() ? self._uiImage->fillAmount : 1; },
        [](UITween& self, float amount) { self.object().Require<Image>().fillAmount = amount; });
    d.ReadOnly("_uiImage", &UITween::_uiImage).ReadOnly("canvasGroup", &UITween::canvasGroup);
}

// The root is switched on before anything else, since an earlier hide may have left it inactive
// through hideActive.
void UITween::Show() {
    nextstop::SetActive(rootTarget, true);
    MarkShown(true);
    Announce(true);
    // The start event waits for the show delay, while the announcement above is made at once. Hide
    // raises no start event.
    Tweens::DelayedCall(*this, showDelayTime, [this] { TweenStartEvent.Raise(); });
    waitForDestroyTweener = Play(true, true);
}

void UITween::Hide() {
    // Needed for hiding too: the root may be inactive, and the movement has to be visible.
    // SetActive applies hideActive afterwards, from TweenOver.
    nextstop::SetActive(rootTarget, true);
    MarkShown(false);
    Announce(false);
    // With isHideFromTarget false, no jump is asked for, so a hide in the middle of a show can go
    // on from the present value.
    waitForDestroyTweener = Play(false, isHideFromTarget);
}

void UITween::SetShow() {
    MarkShown(false);
    // Raised at once, without the show delay, and before the jump, so listeners still find the old
    // value.
    TweenStartEvent.Raise();
    JumpTo(Stage::ShowStart);
    SetActive();
}

void UITween::SetTarget() {
    ShowHideTween::SetTarget();
    SetActive();
}

void UITween::SetHide() {
    MarkShown(false);
    // Raised directly instead of through TweenOver, so a pending OverCallBack is not used up here.
    TweenOverEvent.Raise();
    JumpTo(Stage::Hide);
    SetActive();
}

void UITween::TweenOver() {
    // Emptied before it is called, so it runs once, and a callback that sets a new one does not
    // have it wiped afterwards.
    if (const auto callback = std::exchange(OverCallBack, nullptr)) callback();
    TweenOverEvent.Raise();
    // Cleared only after the callback and the event, so both still run while the component counts
    // as tweening.
    isTweening = false;
    SetActive();
    // Comes last, because the next name may show this same root again, and SetActive would then
    // override it with the old state.
    PlayNextName();
}

// Drops the callback so that a later tween cannot run it by mistake. It does not raise the over
// event, apply the root's active state or play the next name itself.
void UITween::Interrupt() {
    waitForDestroyTweener.Kill();
    OverCallBack = nullptr;
    isTweening = false;
}

// Before the first operation neither flag may be set, and the root is then left as it is.
void UITween::SetActive() {
    if (isShow) nextstop::SetActive(rootTarget, showActive);
    if (isHide) nextstop::SetActive(rootTarget, hideActive);
}

// Looks again at each call while nothing is found, so an Image added later is picked up; after
// that the stored one is returned.
Image* UITween::GetUIImage() {
    if (!_uiImage) _uiImage = object().Get<Image>();
    return _uiImage;
}

CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = object().Get<CanvasGroup>();
    return canvasGroup;
}

// Gives kClear when there is nothing to tint, so a clear result does not prove that a coloured
// component exists.
Color UITween::uIComponentColor() {
    const Color* color = Tinted().second;
    return color ? *color : kClear;
}

void UITween::SetUIComponentColor(Color color) {
    if (Color* tinted = Tinted().second) *tinted = color;
}

// The position is stored first, because the update takes no argument. Gradient tweens come through
// here at every step.
void UITween::SetGradientValue(float position) {
    currentGradient = position;
    UpdateCurrentGradientColorValue();
}

// The channel refers to fields of this component and of the one it animates, so it must not
// outlive either.
std::optional<UITween::Channel> UITween::FindChannel() {
    switch (tweenType) {
        case UITweenType::CanvasGroupAlpha:
            if (!GetCanvasGroup()) return std::nullopt;
            return FieldChannel(*canvasGroup, canvasGroup->alpha, {&startAlpha, &showTargetAlpha, &hideAlpha});
        case UITweenType::FillAmount:
            if (!GetUIImage()) return std::nullopt;
            return FieldChannel(*_uiImage, _uiImage->fillAmount,
                                {&startFillAmont, &showTargetFillAmont, &hideFillAmont});
        case UITweenType::uiColorGradient:
            // The owner is this component, because the value that moves is its own currentGradient
            // and not a field of another component.
            return MakeChannel<float>(
                *this, {&showStartColorGradient, &showTargetColorGradient, &hideColorGradient},
                [this] { return currentGradient; }, [this](float position) { SetGradientValue(position); });
        // The cast goes by number, so the first five tween types must keep the order of Property:
        // value 2 has to stay the rotation. A type after those five needs its own case above.
        default: return ChannelOf(static_cast<Property>(tweenType));
    }
}

void UITween::Capture(Stage stage) {
    // Must come before FindChannel, which gives no channel for alpha without a canvas group, and
    // then nothing would be captured.
    if (tweenType == UITweenType::CanvasGroupAlpha) CheckAndAddCanvasGroup();
    if (const auto channel = FindChannel()) channel->capture(stage);
}

void UITween::CopySettings(const UITween& from, UITween& to) {
    // Assigning the base part copies all the shared settings at once, including any added to
    // ShowHideSettings later.
    static_cast<ShowHideSettings&>(to) = from;
    to.tweenType = from.tweenType;
    to.isTweening = from.isTweening;
    to.isShow = from.isShow;
    to.isHide = from.isHide;
    to.startAlpha = from.startAlpha;
    to.showTargetAlpha = from.showTargetAlpha;
    to.hideAlpha = from.hideAlpha;
    to.hideActive = from.hideActive;
    to.showActive = from.showActive;
    to.OverCallBack = from.OverCallBack;
    to.TweenStartEvent = from.TweenStartEvent;
    to.TweenOverEvent = from.TweenOverEvent;
    // A root that is the source's own object becomes the target's own object, or the copy would
    // switch the source on and off. Any other root is shared by both.
    to.rootTarget = from.rootTarget == &from.object() ? &to.object() : from.rootTarget.Get();
}

}  // namespace nextstop::Velloq::Widget
