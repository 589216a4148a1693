/*
 * Counts down the time without a touch and, once it has run out, moves the list one step.
 * OnFrame() runs CheckTimeValues(), which calls TriggerAutoAction(); that steps the pages, scrolls
 * the content and then raises the event. Each of the two steps does nothing without its own
 * target, and both share moveDirection, which is 1 or -1 and is turned round at an end in Yoyo
 * mode.
 */
#include "promotion/lists/EmptyTouchAutoActionDeal.h"

#include "platform/canvas/layout/LinearLayout.h"
#include "platform/input/Input.h"
#include "platform/reflect/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/scroll/ScrollLayout.h"

namespace nextstop {
namespace {

/// From the start of one element of `content` to the start of the next.
float ElementLength(const Object& content, int axis) {
    // Cells of 200 with a spacing of 10 give 210.
    if (const auto* grid = content.Get<GridLayout>()) return (grid->cellSize + grid->spacing)[axis];
    if (content.Children().empty()) return 0;
    // The first child stands for all of them, so the elements are taken to be equally long.
    const Object& first = *content.Children().front();
    const auto* element = first.Get<LayoutElement>();
    const auto* line = content.Get<LinearLayout>();
    const float length = element ? ScrollLayout::GetElementSizeValue(axis, element) : first.transform().Size()[axis];
    return length + (line ? line->spacing : 0);
}

}  // namespace

void EmptyTouchAutoActionDeal::Describe(Description<EmptyTouchAutoActionDeal>& d) {
    using Self = EmptyTouchAutoActionDeal;
    d.Field("testInfo", &Self::testInfo)
        .Field("ignoreTimeScale", &Self::ignoreTimeScale)
        .Field("detectTouchDelay", &Self::detectTouchDelay)
        .Field("actionIntervalAfterPointUp", &Self::actionIntervalAfterPointUp)
        .Field("actionIntervalAfterPreAction", &Self::actionIntervalAfterPreAction)
        .Field("addtionActionAfterAutoAction", &Self::addtionActionAfterAutoAction)
        .Field("moveDirection", &Self::moveDirection)
        .Field("moveLoopType", &Self::moveLoopType)
        .Field("pageSelect", &Self::pageSelect)
        .Field("scrollRect", &Self::scrollRect)
        .Field("elementOffset", &Self::elementOffset)
        .Field("scrollContentTweenDuration", &Self::scrollContentTweenDuration)
        .Field("alwayCaculatePositionRange", &Self::alwayCaculatePositionRange)
        .Field("contentPositionRange", &Self::contentPositionRange)
        .State("detectTouchDelayLeft", &Self::detectTouchDelayLeft)
        .State("nextActionTimeLeft", &Self::nextActionTimeLeft)
        .ReadOnly("scrollAxis", &Self::scrollAxis)
        .ReadOnly("currentScreenTouchCount", &Self::currentScreenTouchCount)
        .ReadOnly("deltaTime", &Self::deltaTime);
    // "Reset" runs the same code as CheckPageSelectOrScrollItemInfo: it looks for the list again
    // and leaves the timers alone.
    d.Method("CheckTimeValues", &Self::CheckTimeValues)
        .Method("TriggerAutoAction", &Self::TriggerAutoAction)
        .Method("CheckTriggePageStepAction", &Self::CheckTriggePageStepAction)
        .Method("CheckTriggerScrollRectScrollContent", &Self::CheckTriggerScrollRectScrollContent)
        .Method("CaculateScrollRectContentPositionRange", &Self::CaculateScrollRectContentPositionRange)
        .Method("CheckPageSelectOrScrollItemInfo", &Self::CheckPageSelectOrScrollItemInfo)
        .Method("Reset", &Self::CheckPageSelectOrScrollItemInfo)
        .Method("FreshTestInfo", &Self::FreshTestInfo);
}

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    return static_cast<int>(Input::Touches().size());
}

float EmptyTouchAutoActionDeal::IdleTime() const {
    // An interval of 0 or less after a touch falls back to the one between steps.
    return actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void EmptyTouchAutoActionDeal::OnFirstFrame() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = IdleTime();
}

void EmptyTouchAutoActionDeal::OnFrame() {
    // The timers go first, so that the read-out shows this frame's values.
    CheckTimeValues();
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= deltaTime();
    // Any touch sets the whole idle time again in every frame, so the countdown starts when the
    // last finger is lifted.
    nextActionTimeLeft = currentScreenTouchCount() > 0 ? IdleTime() : nextActionTimeLeft - deltaTime();
    if (nextActionTimeLeft < 0) TriggerAutoAction();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Set before the steps, because the scroll step limits its duration to the time left until the
    // next one.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    CheckTriggePageStepAction();
    CheckTriggerScrollRectScrollContent();
    addtionActionAfterAutoAction.Raise();
}

void EmptyTouchAutoActionDeal::CheckTriggePageStepAction() {
    if (!pageSelect) return;
    const int page = pageSelect->nowPage();
    // Pages count from 0: with 5 pages the last is 4.
    const int last = pageSelect->maxPage() - 1;
    const bool atEnd = (moveDirection == 1 && page == last) || (moveDirection == -1 && page == 0);
    // Going forward from page 4 of 5 leads to page 0; going back from page 0 leads to page 4.
    if (atEnd && moveLoopType == LoopType::Restart) return pageSelect->SetAndClampNowPageIndex(page == 0 ? last : 0);
    // In Yoyo mode the turn comes before the step, so page 4 of 5 is followed by page 3.
    if (atEnd) moveDirection = -moveDirection;
    pageSelect->PageStep(moveDirection);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
    if (!scrollRect) return;
    // (0, 0) marks a range not yet worked out, so content whose range really is (0, 0) is measured
    // again at each step.
    if (alwayCaculatePositionRange || contentPositionRange == Vec2(0)) CaculateScrollRectContentPositionRange();
    // The earlier move is finished before the position is read, so that the new step does not
    // start from halfway.
    preTweener.Complete();

    const float least = contentPositionRange.x;
    const float most = contentPositionRange.y;
    const float position = scrollRect->content->transform().AnchoredPosition()[scrollAxis];
    // Compared with <= and >= because the content may lie beyond its range, as when it has been
    // dragged.
    const bool atEnd = (moveDirection == -1 && position <= least) || (moveDirection == 1 && position >= most);
    if (atEnd && moveLoopType == LoopType::Yoyo) moveDirection = -moveDirection;
    // With a range of 0 to 300, an offset of 100 and direction 1, position 250 gives 350, which is
    // clamped to 300 below. The next step is then at the end: Restart goes to 0, Yoyo to 200.
    float target = position + static_cast<float>(moveDirection * elementOffset);
    if (atEnd && moveLoopType == LoopType::Restart) target = position <= least ? most : least;

    // A move must not outlast the interval: with 0.3 seconds between steps, a duration of 0.5
    // becomes 0.3.
    const float seconds = std::min(scrollContentTweenDuration, nextActionTimeLeft);
    preTweener = Tweens::AnchoredMoveAlong(*scrollRect->content, scrollAxis, Clamp(target, least, most), seconds)
                     .RealTime(ignoreTimeScale);
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    // The axis comes first, since the range is measured along it.
    scrollAxis = ScrollLayout::GetScrollRectDirectionAxis(*scrollRect);
    contentPositionRange = ScrollLayout::GetPositionRange(scrollRect->object(), *scrollRect->content, scrollAxis).range;
}

void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
    // Pages take precedence: when a page list is found, the scroll fields are left as they are.
    pageSelect = object().GetInChildren<Ostrana::PromotScrollListPageSelect>();
    if (pageSelect) return;
    scrollRect = object().GetInChildren<ScrollView>();
    if (!scrollRect) return;
    scrollAxis = ScrollLayout::GetScrollRectDirectionAxis(*scrollRect);
    // The fraction is cut off, so 210.7 becomes 210. Empty content gives 0, and a step then leaves
    // the position where it is unless it is at an end.
    elementOffset = static_cast<int>(ElementLength(*scrollRect->content, scrollAxis));
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    if (!testInfo) return;
    testInfo->text = fmt::format(
        "{} -> TouchDelay {} -> DelayLeft {:.1f} -> AfterPointUp {}\n-> actionInterval {} -> nextTimeLeft {:.1f}, "
        "Count1 {}",
        object().name, ToText(detectTouchDelay), detectTouchDelayLeft, ToText(actionIntervalAfterPointUp),
        ToText(actionIntervalAfterPreAction), nextActionTimeLeft, currentScreenTouchCount());
}

}  // namespace nextstop
