/*
 * Starts groups of widget tweens at staggered times, from one running sum of group delays and
 * intervals. Showing first puts the groups in their starting state, while hiding first refreshes
 * the hide list; both then go through the same static scheduler. A start with a delay only sets a
 * flag and a countdown, which OnFrame runs down before it calls the immediate form.
 */
#include "ui/tween/UITweenList.h"

namespace nextstop::Velloq::Widget {

void TweenElement::Describe(Description<TweenElement>& d) {
    d.Field("delayTime", &TweenElement::delayTime).Field("items", &TweenElement::items);
}

// Empty references count as inactive, so a group without items is inactive too.
bool TweenElement::CheckIfActiveItems() const {
    return std::ranges::any_of(items, [](UITween* item) { return item && item->object().IsActive(); });
}

void UITweenList::Describe(Description<UITweenList>& d) {
    d.Field("isAutoPlay", &UITweenList::isAutoPlay)
        .Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay)
        .Field("ignoreTimeScale", &UITweenList::ignoreTimeScale)
        .Field("showInterval", &UITweenList::showInterval)
        .Field("hideInterval", &UITweenList::hideInterval)
        .Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder)
        .Field("elementList", &UITweenList::elementList)
        .Field("elementHideList", &UITweenList::elementHideList);
    d.State("delayToShow", &UITweenList::delayToShow)
        .State("delayToHide", &UITweenList::delayToHide)
        .State("delayLeft", &UITweenList::delayLeft);
    d.Method("ShowTweens", [](UITweenList& self) { return self.ShowTweens(); })
        .Method("HideTweens", [](UITweenList& self) { return self.HideTweens(); })
        .Method("ShowTweens", [](UITweenList& self, float delay) { self.ShowTweens(delay); })
        .Method("HideTweens", [](UITweenList& self, float delay) { self.HideTweens(delay); })
        .Method("StartShowTweens", &UITweenList::StartShowTweens)
        .Method("StartHideTweens", &UITweenList::StartHideTweens)
        .Method("SetTweensInitShow", &UITweenList::SetTweensInitShow)
        .Method("SetTweenInitHide", &UITweenList::SetTweenInitHide)
        .Method("CheckElementHideList", &UITweenList::CheckElementHideList);
}

void UITweenList::OnFirstFrame() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::OnFrame() {
    if (!delayToShow && !delayToHide) return;
    // The countdown follows real time even when ignoreTimeScale is false; that setting reaches
    // only the calls scheduled per group.
    delayLeft -= Clock::RealDelta();
    if (delayLeft > 0) return;
    delayLeft = -1;
    // The flag is cleared as the list starts, or the next frame would start it again. Arm sets
    // exactly one of the two flags, so the other branch must be a hide.
    if (std::exchange(delayToShow, false)) {
        ShowTweens();
    } else {
        delayToHide = false;
        HideTweens();
    }
}

// Both flags are overwritten, so the last call wins: a hide armed during a waiting show cancels
// that show. A delay of 0 still waits for the next OnFrame.
void UITweenList::Arm(bool show, float delay) {
    delayToShow = show;
    delayToHide = !show;
    delayLeft = delay;
}

float UITweenList::ShowTweens() {
    // Done for every group up front, so that later groups do not stay in their old state while
    // they wait for their turn.
    SetTweensInitShow();
    return StartTweens(&UITween::ShowTween, elementList, showInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

float UITweenList::HideTweens() {
    CheckElementHideList();
    return StartTweens(&UITween::HideTween, elementHideList, hideInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    // Hiding runs from the show target, so that is the state to set before a hide, not the hide
    // value.
    SetTweenState(&UITween::SetTweenTarget, elementHideList);
}

// With the flag set, whatever elementHideList held is replaced before each hide. Groups keep their
// own delays: A with 0 and B with 0.5 become B, A, so at an interval of 0.3 B starts at 0.5 and A
// at 0.8.
void UITweenList::CheckElementHideList() {
    if (hideElemntWithReverOrder) elementHideList.assign(elementList.rbegin(), elementList.rend());
}

// With delays 0 and 0.2 and an interval of 0.3, the groups start at 0 and 0.5 and the result is
// 0.8. It includes the interval after the last group, but not how long the tweens themselves run.
// A negative interval counts as 0.
float UITweenList::StartTweens(TweenEventMethod eventMethod, const Elements& elementList, float interval,
                               bool ignoreInactiveItemDelay, bool ignoreTimeScale) {
    float time = 0;
    for (const TweenElement& group : elementList) {
        if (ignoreInactiveItemDelay && !group.CheckIfActiveItems()) continue;
        time += group.delayTime;
        StartTweens(eventMethod, group.items, time, ignoreTimeScale);
        time += std::max(interval, 0.0f);
    }
    return time;
}

void UITweenList::StartTweens(TweenEventMethod eventMethod, const UITween::List& items, float delay,
                              bool ignoreTimeScale) {
    if (delay <= 0) return eventMethod(items, true);
    // The lambda holds its own copy of the items, so later changes to the element list do not
    // affect a start already scheduled.
    Tweens::DelayedCall(delay, [=] { eventMethod(items, true); }).RealTime(ignoreTimeScale);
}

void UITweenList::SetTweenState(TweenStateMethod eventMethod, const Elements& elementList) {
    for (const TweenElement& group : elementList) eventMethod(group.items);
}

}  // namespace nextstop::Velloq::Widget
