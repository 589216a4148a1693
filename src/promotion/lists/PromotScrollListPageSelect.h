#pragma once

#include "promotion/lists/PromotScrollList.h"

namespace nextstop::Ostrana {

/// Makes the scroll view on its object come to rest on whole pages. A "value" is how far the content has moved along
/// the scroll axis since the start; page p rests at p times `pageOffset`.
class PromotScrollListPageSelect : public Component, public DragHandler {
public:
    static void Describe(Description<PromotScrollListPageSelect>& d);

    /// Raised whenever the page is set, changed or not.
    Event<> pageChangeEvent;
    /// Gives the view and the number of pages; without it, `_scrollRect` and SetMaxPage do.
    Ref<PromotScrollList> scrollList;
    Ref<ScrollView> _scrollRect;
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    /// Its sign is the direction of later pages.
    float pageOffset = 100;
    /// When positive, the seconds that a page takes at an even speed; otherwise the move is damped over `smoothTime`.
    float forceLinerMoveTime = -1;
    float smoothTime = 0.2f;
    /// A drag shorter than this many seconds, and at least this long, is a flick to the next page.
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30;

    int nowPage() const { return _nowPage; }
    void SetNowPage(int page);
    int maxPage() const { return _maxPage; }
    void SetPageCount(int count);
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween = false);
    void PageStep(int step, bool withoutTween = false) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
    void FixToPagePosition() { SetNowValue(NowPageValue()); }
    void SetMaxPage(int _totalCount) { SetPageCount(GetElementPageIndex(_totalCount - 1) + 1); }
    void CheckAndSetMaxPage();
    void TriggerPageChangeEvent() { pageChangeEvent.Raise(); }

    ScrollView* scrollRect();
    // A position's part along the view's scroll axis, and the position with that part replaced.
    static float GetValue(Vec2 position, const ScrollView& scrollRect);
    static Vec2 SetValue(Vec2 position, const ScrollView& scrollRect, float value);
    float nowValue();
    void SetNowValue(float value);
    float PageValue(int pageIndex) const { return pageOffset * pageIndex; }
    float NowPageValue() const { return PageValue(_nowPage); }
    /// In whole pages; halves go to the even one.
    int GetPageOffset(float value) const;
    int GetElementPageIndex(int elementIndex) const { return elementIndex / std::max(1, pageElementCount); }
    float GetMoveOffset() { return nowValue() - oldPagePosition; }

    void OnFirstFrame() override { Initialise(); }
    void OnFrame() override;
    void OnDisable() override { dragging = false; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void Initialise();

    float NextSnapValue(float value);

    bool dragging = false;
    bool _inSnapingPosition = false;
    bool inited = false;
    float initOffset = 0;
    float velocity = 0;
    float moveOffset = 0;
    /// Where the last drag began or, once it has ended, the page it chose.
    float oldValue = 0;
    /// The page and the value as the drag began, and how long it has lasted.
    int oldPage = 0;
    float oldPagePosition = 0;
    float nowPointDownTime = 0;
};

}  // namespace nextstop::Ostrana
