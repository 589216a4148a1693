/*
 * Turns free dragging of a scroll view into movement by pages. OnDrag records where a drag began,
 * OnFrame picks the page from the distance moved while the drag lasts, and OnEndDrag may add one
 * step for a flick. Once the drag is over, OnFrame moves the content a little each frame towards
 * the value of `_nowPage`, so choosing a page and moving to it are separate steps. Values are
 * measured from `initOffset`, so nowValue and SetNowValue run Initialise first.
 */
#include "promotion/lists/PromotScrollListPageSelect.h"

#include "platform/reflect/Text.h"

namespace nextstop::Ostrana {
namespace {

/// Design units from its page at which the content stops gliding and is put there.
constexpr float kCloseEnough = 0.1f;

void ReportSetup(const ScrollView& view, std::string_view fault) {
    Log::Error("{}->  {}{}", view.object().name, fault, RealTimeText());
}

/// 0 is horizontal. A view that scrolls both ways or neither is reported.
std::optional<int> AxisOf(const ScrollView& view) {
    // A view that scrolls both ways is then treated as horizontal. One that scrolls neither way
    // has no axis: GetValue gives 0 for it and SetValue returns the position unchanged.
    if (view.horizontal == view.vertical) ReportSetup(view, "Error Scroll Direction Config! ->");
    if (!view.horizontal && !view.vertical) return std::nullopt;
    return view.horizontal ? 0 : 1;
}

}  // namespace

void PromotScrollListPageSelect::Describe(Description<PromotScrollListPageSelect>& d) {
    using Self = PromotScrollListPageSelect;
    d.Field("pageChangeEvent", &Self::pageChangeEvent)
        .Field("scrollList", &Self::scrollList)
        .Field("_scrollRect", &Self::_scrollRect)
        .Field("pageElementCount", &Self::pageElementCount)
        .Field("_nowPage", &Self::_nowPage)
        .Field("_maxPage", &Self::_maxPage)
        .Field("pageOffset", &Self::pageOffset)
        .Field("forceLinerMoveTime", &Self::forceLinerMoveTime)
        .Field("smoothTime", &Self::smoothTime)
        .Field("quickPageStepDuration", &Self::quickPageStepDuration)
        .Field("quickPageStepMinOffset", &Self::quickPageStepMinOffset);
    // `nowPage` and `maxPage` are written through their setters, which raise the event or clamp
    // the page; `_nowPage` and `_maxPage` above name the bare members.
    d.State("dragging", &Self::dragging)
        .State("_inSnapingPosition", &Self::_inSnapingPosition)
        .State("inited", &Self::inited)
        .State("initOffset", &Self::initOffset)
        .State("velocity", &Self::velocity)
        .State("moveOffset", &Self::moveOffset)
        .State("oldValue", &Self::oldValue)
        .State("oldPage", &Self::oldPage)
        .State("oldPagePosition", &Self::oldPagePosition)
        .State("nowPointDownTime", &Self::nowPointDownTime)
        .State("inSnapingPosition", &Self::_inSnapingPosition)
        .State("nowPage", &Self::nowPage, &Self::SetNowPage)
        .State("maxPage", &Self::maxPage, &Self::SetPageCount)
        .State("nowValue", &Self::nowValue, &Self::SetNowValue)
        .ReadOnly("_nowValue", &Self::nowValue)
        .ReadOnly("tempTargetValue", &Self::NowPageValue)
        .ReadOnly("scrollRect", &Self::scrollRect);
    d.Method("SetAndClampNowPageIndex", &Self::SetAndClampNowPageIndex)
        .Method("SetAndClampNowPageIndex", [](Self& self, int page) { self.SetAndClampNowPageIndex(page); })
        .Method("PageStep", &Self::PageStep)
        .Method("PageStep", [](Self& self, int step) { self.PageStep(step); })
        .Method("SetMaxPage", &Self::SetMaxPage)
        .Method("SetMaxPage",
                [](Self& self, int _totalCount, int countPerPage) {
                    // The page size must be in place first, because SetMaxPage divides by it: 25
                    // elements at 10 a page give 24 / 10 + 1 = 3 pages.
                    self.pageElementCount = countPerPage;
                    self.SetMaxPage(_totalCount);
                })
        .Method("GetValue", &Self::GetValue)
        .Method("SetValue", &Self::SetValue)
        .Method("FixToPagePosition", &Self::FixToPagePosition)
        .Method("CheckAndSetMaxPage", &Self::CheckAndSetMaxPage)
        .Method("TriggerPageChangeEvent", &Self::TriggerPageChangeEvent)
        .Method("PageValue", &Self::PageValue)
        .Method("NowPageValue", &Self::NowPageValue)
        .Method("GetPageOffset", &Self::GetPageOffset)
        .Method("GetElementPageIndex", &Self::GetElementPageIndex)
        .Method("GetMoveOffset", &Self::GetMoveOffset);
}

void PromotScrollListPageSelect::SetNowPage(int page) {
    _nowPage = page;
    TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::SetPageCount(int count) {
    // A count below 1 becomes 1, which keeps the clamp range valid. OnFrame can lead here every
    // frame, so an unchanged count must do nothing, or the event would be raised each time. Going
    // from 5 pages to 3 turns page 4 into page 2.
    if (std::exchange(_maxPage, std::max(1, count)) != std::max(1, count)) SetAndClampNowPageIndex(_nowPage);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    SetNowPage(Clamp(pageIndex, 0, _maxPage - 1));
    if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    // A view set without a list keeps the count it was given; with neither, the count becomes one
    // page.
    if (scrollList || !scrollRect()) SetMaxPage(scrollList ? static_cast<int>(scrollList->infos.size()) : 0);
}

ScrollView* PromotScrollListPageSelect::scrollRect() {
    // The list's view replaces `_scrollRect` at each call, so callers go through scrollRect()
    // before they use the field.
    if (scrollList) _scrollRect = scrollList->scrollRect;
    return _scrollRect;
}

float PromotScrollListPageSelect::GetValue(Vec2 position, const ScrollView& scrollRect) {
    const std::optional<int> axis = AxisOf(scrollRect);
    return axis ? position[*axis] : 0;
}

Vec2 PromotScrollListPageSelect::SetValue(Vec2 position, const ScrollView& scrollRect, float value) {
    if (const std::optional<int> axis = AxisOf(scrollRect)) position[*axis] = value;
    return position;
}

float PromotScrollListPageSelect::nowValue() {
    Initialise();
    return scrollRect() ? GetValue(_scrollRect->content->transform().AnchoredPosition(), *_scrollRect) - initOffset : 0;
}

void PromotScrollListPageSelect::SetNowValue(float value) {
    Initialise();
    if (!scrollRect()) return;
    Transform& content = _scrollRect->content->transform();
    content.SetAnchoredPosition(SetValue(content.AnchoredPosition(), *_scrollRect, initOffset + value));
}

int PromotScrollListPageSelect::GetPageOffset(float value) const {
    // With a `pageOffset` of -100, a move of -160 gives 1.6 and so 2 pages forward.
    return pageOffset == 0 ? 0 : static_cast<int>(std::nearbyint(value / pageOffset));
}

void PromotScrollListPageSelect::Initialise() {
    // `inited` is set before the event is raised below, so a listener that asks for nowValue does
    // not start this again. Without a view it stays false, and a later call tries again.
    if (!scrollRect() || std::exchange(inited, true)) return;
    // Either would go on moving the content after a drag, against the snap.
    if (std::exchange(_scrollRect->inertia, false)) ReportSetup(*_scrollRect, "ScrollRect.inertia should be false ");
    if (_scrollRect->movementType == ScrollMovement::Elastic) {
        _scrollRect->movementType = ScrollMovement::Unrestricted;
        ReportSetup(*_scrollRect, "ScrollRect.movementType can't be Elastic ");
    }
    initOffset = GetValue(_scrollRect->content->transform().AnchoredPosition(), *_scrollRect);
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::OnFrame() {
    CheckAndSetMaxPage();
    const float value = nowValue();
    _inSnapingPosition = dragging || value != NowPageValue();
    if (dragging) {
        nowPointDownTime += Clock::RealDelta();
        moveOffset = value - oldPagePosition;
        // Counted from the page where the drag began, not from the current one, or the same
        // movement would be added again each frame.
        SetAndClampNowPageIndex(oldPage + GetPageOffset(moveOffset));
    } else if (_inSnapingPosition) {
        SetNowValue(NextSnapValue(value));
    }
}

float PromotScrollListPageSelect::NextSnapValue(float value) {
    const float target = NowPageValue();
    if (forceLinerMoveTime > 0) {
        // A page of 100 units in 0.5 s is 200 units a second, so a frame of 0.02 s moves 4.
        return MoveTowards(value, target, std::abs(pageOffset) / forceLinerMoveTime * Clock::RealDelta());
    }
    if (std::abs(target - value) <= kCloseEnough) return target;
    return SmoothDamp(value, target, velocity, smoothTime, Clock::RealDelta());
}

void PromotScrollListPageSelect::OnDrag(const Pointer&) {
    // Later calls of the same drag must not move its recorded start.
    if (std::exchange(dragging, true)) return;
    oldValue = oldPagePosition = nowValue();
    nowPointDownTime = 0;
    oldPage = _nowPage;
}

void PromotScrollListPageSelect::OnEndDrag(const Pointer&) {
    // OnDisable may have ended the drag already.
    if (!std::exchange(dragging, false)) return;
    const float moved = GetMoveOffset();
    // A drag that has already reached another page gets no extra step. With the default settings,
    // 40 units in 0.1 s round to no page, yet step one forward; -40 steps one back.
    if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration && std::abs(moved) >= quickPageStepMinOffset) {
        PageStep(pageOffset * moved > 0 ? 1 : -1);
    }
    moveOffset = 0;
    oldValue = NowPageValue();
}

}  // namespace nextstop::Ostrana
