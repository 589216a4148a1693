/*
 * Keeps one tab's window at the centre place and the others off to the side. InitTapWindows puts
 * every other tab away and hands the starting one to ChangeToTap; a later tap reaches ChangeToTap
 * through OnTapClick, which finds the tab by its button. currentTap holds the tab last chosen and
 * inTweeningTweens the slides started for it. ChangeToTap finishes those slides before it places
 * any window, so two slides never pull at the same one.
 */
#include "promotion/lists/PromotMoregames.h"

#include "platform/tween/Tweens.h"
#include "promotion/PromotDebug.h"

namespace nextstop::Ostrana {

void PromotMoregameTapButton::Describe(Description<PromotMoregameTapButton>& d) {
    using Self = PromotMoregameTapButton;
    d.Field("onClickEvent", &Self::onClickEvent)
        .Field("stateImage", &Self::stateImage)
        .Field("onStateSprite", &Self::onStateSprite)
        .Field("offStateSprite", &Self::offStateSprite)
        .Field("stateLable", &Self::stateLable)
        .Field("onStateLableColor", &Self::onStateLableColor)
        .Field("offStateLableColor", &Self::offStateLableColor)
        .Method("InvokeClickEvent", &Self::InvokeClickEvent)
        .Method("SetButtonStateView", &Self::SetButtonStateView);
}

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage) stateImage->sprite = flag ? onStateSprite : offStateSprite;
    if (stateLable) stateLable->color = flag ? onStateLableColor : offStateLableColor;
}

void PromotMoregamesTap::Describe(Description<PromotMoregamesTap>& d) {
    using Self = PromotMoregamesTap;
    d.Field("tapIndex", &Self::tapIndex)
        .Field("disactiveInHide", &Self::disactiveInHide)
        .Field("tapButton", &Self::tapButton)
        .Field("tapWindow", &Self::tapWindow)
        .Field("scrollList", &Self::scrollList);
}

void PromotMoregames::Describe(Description<PromotMoregames>& d) {
    using Self = PromotMoregames;
    // The slides are exposed as a count of those still active, because finished ones stay in the
    // vector until the next change of tab.
    d.Field("destroyToClose", &Self::destroyToClose)
        .Field("hideTweenType", &Self::hideTweenType)
        .Field("showTweenType", &Self::showTweenType)
        .Field("tweenDuration", &Self::tweenDuration)
        .Field("leftSideHideTransform", &Self::leftSideHideTransform)
        .Field("centerShowTransform", &Self::centerShowTransform)
        .Field("rightSideHideTransform", &Self::rightSideHideTransform)
        .Field("taps", &Self::taps)
        .Field("currentTap", &Self::currentTap)
        .ReadOnly("leftSideHidePosition", &Self::leftSideHidePosition)
        .ReadOnly("centerShowPosition", &Self::centerShowPosition)
        .ReadOnly("rightSideHidePosition", &Self::rightSideHidePosition)
        .ReadOnly("inTweeningTweens",
                  [](Self& self) { return std::ranges::count_if(self.inTweeningTweens, &Tween::IsActive); });
    d.Method("InitTapWindows", [](Self& self) { self.InitTapWindows(); })
        .Method("InitTapWindows", [](Self& self, PromotMoregamesTap initTap) { self.InitTapWindows(initTap); })
        .Method("OnTapClick", &Self::OnTapClick)
        .Method("ChangeToTap", &Self::ChangeToTap)
        .Method("FinishWindowTweening", &Self::FinishWindowTweening)
        .Method("CaculateScrollContentSize", &Self::CaculateScrollContentSize)
        .Method("Close", &Self::Close);
}

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) return PromotDebug::LogError("Error Tap Window Count");
    // The choice resolves to an element of `taps`, not to currentTap itself, because the overload
    // called below resets currentTap while it still uses the reference.
    const PromotMoregamesTap* chosen =
        currentTap ? PromotMoregamesTap::GetTapByButton(taps, currentTap->tapButton) : nullptr;
    InitTapWindows(chosen ? *chosen : taps.front());
}

void PromotMoregames::InitTapWindows(const PromotMoregamesTap& initTap) {
    // With no current tab, ChangeToTap cannot take initTap for the tab already shown and return
    // early, so a second call lays the window out afresh.
    currentTap.reset();
    for (const PromotMoregamesTap& tap : taps) {
        if (!tap.IsSame(initTap)) PutAway(tap);
    }
    ChangeToTap(initTap, true);
}

// A null button finds no tab, so it ends in the error line and leaves the current tab as it is.
void PromotMoregames::OnTapClick(PromotMoregameTapButton* evt) {
    const PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, evt);
    tap ? ChangeToTap(*tap, false) : PromotDebug::LogError("Cann't Find Target TapWindow");
}

void PromotMoregames::ChangeToTap(const PromotMoregamesTap& nextTap, bool withoutTween) {
    // Measured before the early return below, so choosing the current tab again still refreshes
    // the size of its list.
    nextTap.CaculateScrollContentSize();
    const std::optional<PromotMoregamesTap> previous = std::exchange(currentTap, nextTap);
    if (previous && previous->IsSame(nextTap)) return;
    for (const PromotMoregamesTap& tap : taps) tap.SetButtonStateView(tap.IsSame(nextTap));
    // This must come before the window is activated. When the user goes back to a tab that is
    // still sliding out, that slide's completion callback would otherwise switch off the window
    // just shown.
    FinishWindowTweening();
    if (nextTap.tapWindow) {
        nextTap.tapWindow->SetAsLastSibling();
        nextTap.tapWindow->SetActive(true);
    }

    if (withoutTween) {
        if (previous) PutAway(*previous);
        if (nextTap.tapWindow) nextTap.tapWindow->transform().SetAnchoredPosition(centerShowPosition());
        return;
    }
    // Going from tapIndex 0 to 2 is forward: the old window leaves to the left and the new one
    // enters from the right. From 2 to 0 both sides swap. Equal indexes, or no previous tab, count
    // as forward.
    const bool forward = !previous || nextTap.tapIndex >= previous->tapIndex;
    const Vec2 behind = forward ? leftSideHidePosition() : rightSideHidePosition();
    const Vec2 ahead = forward ? rightSideHidePosition() : leftSideHidePosition();
    if (previous) TweenTap(previous->tapWindow, centerShowPosition(), behind, hideTweenType, previous->disactiveInHide);
    TweenTap(nextTap.tapWindow, ahead, centerShowPosition(), showTweenType, false);
}

void PromotMoregames::FinishWindowTweening() {
    // The member is emptied before the first slide is completed, so a callback that starts another
    // slide adds to the new vector and not to the one being walked.
    for (const Tween& slide : std::exchange(inTweeningTweens, {})) slide.Complete();
}

void PromotMoregames::CaculateScrollContentSize() {
    for (const PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

void PromotMoregames::Close() {
    destroyToClose ? Destroy(object()) : object().SetActive(false);
}

// A null button gives null even if some tab has no button and would match it. The result points
// into `taps`, so it holds only until that vector changes.
const PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                             const PromotMoregameTapButton* tapButton) {
    const auto found = std::ranges::find_if(taps, [&](const auto& tap) { return tap.tapButton.Get() == tapButton; });
    return tapButton && found != taps.end() ? &*found : nullptr;
}

// The left place serves whatever the tab's order, since TweenTap sets a window's starting place
// itself before it slides in.
void PromotMoregames::PutAway(const PromotMoregamesTap& tap) {
    if (!tap.tapWindow) return;
    tap.tapWindow->transform().SetAnchoredPosition(leftSideHidePosition());
    if (tap.disactiveInHide) tap.tapWindow->SetActive(false);
}

// The window jumps to initValue at once and slides from there. Only the outgoing window may ask to
// be switched off at the end; the incoming one passes false and stays active.
void PromotMoregames::TweenTap(Object* window, Vec2 initValue, Vec2 endValue, Ease tweenType,
                               bool disactiveInComplete) {
    if (!window) return;
    window->transform().SetAnchoredPosition(initValue);
    const Tween slide = Tweens::AnchoredMove(*window, Vec3(endValue, 0), tweenDuration).Eased(tweenType).RealTime();
    if (disactiveInComplete) slide.OnComplete(*window, [window] { window->SetActive(false); });
    inTweeningTweens.push_back(slide);
}

}  // namespace nextstop::Ostrana
