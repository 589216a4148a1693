/*
 * Closes the daily screen, keeps its open flag in a preference, and slides the row of cells to
 * bring today's into view. The slide waits for the layout, measures the target cell and eases the
 * row towards it. A row that fits its view has its scrolling turned off instead. With
 * AlwaysUpdatePosition set, the row is also placed on each frame, measured from the x it had at
 * the start.
 */
#include "shell/daily/DailyPanel.h"

#include "platform/canvas/controls/ScrollView.h"
#include "platform/store/Preferences.h"
#include "shell/Menus.h"

namespace nextstop {
namespace {

// Seconds. The layout has placed the cells after the first.
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideTime = 1;

float XOf(const Object& object) {
    return object.transform().AnchoredPosition().x;
}

void SetX(Object& object, float x) {
    object.transform().SetAnchoredPosition({x, object.transform().AnchoredPosition().y});
}

}  // namespace

void _DailyPanelW::Describe(Description<_DailyPanelW>& d) {
    using Self = _DailyPanelW;
    d.Base<Widget>()
        .Field("claimButton", &Self::claimButton)
        .Field("watchClaimButton", &Self::watchClaimButton)
        .Field("dailyBonus", &Self::dailyBonus);
    d.Method("onClose", &Self::onClose)
        .Method("onClaim", &Self::onClaim)
        .Method("onWatchClaim", &Self::onWatchClaim)
        .Method("setOpen", &Self::setOpen)
        .Method("setClose", &Self::setClose);
}

void _DailyPanelW::onClose() {
    PopScreen();
}

void _DailyPanelW::setOpen() {
    Preferences::SetInt(kDailyPanelOpenKey, 1);
}

void _DailyPanelW::setClose() {
    Preferences::SetInt(kDailyPanelOpenKey, 0);
}

void DayLayoutMove::Describe(Description<DayLayoutMove>& d) {
    using Self = DayLayoutMove;
    d.Field("LayoutRoot", &Self::LayoutRoot)
        .Field("dailyBonusControl", &Self::dailyBonusControl)
        .Field("horizontalLayoutGroup", &Self::horizontalLayoutGroup)
        .Field("offset_XX", &Self::offset_XX)
        .Field("showNumber", &Self::showNumber)
        .Field("AlwaysUpdatePosition", &Self::AlwaysUpdatePosition)
        .State("LayoutRootX", &Self::LayoutRootX);
    d.Method("FreshPosition", &Self::FreshPosition)
        .Method("doFresh", &Self::doFresh)
        .Method("Daynumber", &Self::Daynumber)
        .Method("DoLerp",
                [](Self& self, Object& target, float to, float time) { return self.DoLerp(target, to, time); });
}

void DayLayoutMove::OnFirstFrame() {
    if (!dailyBonusControl) dailyBonusControl = object().Get<DailyBonusControl>();
    if (!horizontalLayoutGroup) horizontalLayoutGroup = object().GetInChildren<HorizontalLayout>();
    // Saved before anything moves the row. The per-frame placing measures from this value; from
    // the current x it would add the shift again on each frame, and the row would drift.
    LayoutRootX = XOf(*LayoutRoot);
    CallLater("FreshPosition", kSlideDelay);
}

void DayLayoutMove::OnFrame() {
    // Daynumber is at least half the view, which can lie past a short row: with showNumber 5 it is
    // 2, and a row of 2 cells ends at index 1. The test keeps at() from throwing.
    if (AlwaysUpdatePosition && Daynumber() < std::ssize(dailyBonusControl->dayList))
        SetX(*LayoutRoot, AlignedFrom(LayoutRootX));
}

float DayLayoutMove::AlignedFrom(float rowX) const {
    const float cellX = XOf(dailyBonusControl->dayList.at(Daynumber())->object());
    // Shifts the row left by the cell's distance from the padding. With offset_XX 0, the row at
    // 100, the cell at 620 and a padding of 20, the result is 100 - 600 = -500.
    return offset_XX + rowX - (cellX - horizontalLayoutGroup->padding.left);
}

void DayLayoutMove::FreshPosition() {
    // With showNumber 5, a row of 5 cells stops here and one of 6 slides.
    if (!doFresh()) return nextstop::SetEnabled(object().GetInChildren<ScrollView>(), false);
    if (object().IsActive()) StartRoutine(DoLerp(LayoutRoot, AlignedFrom(XOf(*LayoutRoot)), kSlideTime));
}

// Each step starts from where the last one ended, which eases it out.
Routine DayLayoutMove::DoLerp(Ref<Object> target, float to, float time, std::function<void()> callback) {
    // A time of zero or less skips the loop, so the row jumps straight to its place and nothing is
    // divided by zero.
    for (float timer = 0; timer < time;) {
        timer += Clock::Delta();
        SetX(*target, Lerp(XOf(*target), to, timer / time));
        co_await Wait::NextFrame();
    }
    // The last step's timer can run past the full time, so the exact target is set once more.
    SetX(*target, to);
    if (callback) callback();
}

}  // namespace nextstop
