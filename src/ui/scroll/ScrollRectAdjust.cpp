/*
 * Asks for more contents when a scroll view is held pulled beyond its end, and fades out a
 * scrollbar after a countdown. OnFrame drives both: CheckOutRange measures view and content and
 * says whether the pull is far enough, and the time spent in that state decides when the event is
 * raised. hasSendEvent limits this to one request a pull, until the content comes back in range.
 * Both timers use real time, so they run on while game time is stopped.
 */
#include "ui/scroll/ScrollRectAdjust.h"

namespace nextstop {

void ScrollRectAdjust::Describe(Description<ScrollRectAdjust>& d) {
    using Self = ScrollRectAdjust;
    d.Field("scrollRect", &Self::scrollRect)
        .Field("scrollRectRectTransform", &Self::scrollRectRectTransform)
        .Field("contentRectTransform", &Self::contentRectTransform)
        .Field("requestMoreContensEvent", &Self::requestMoreContensEvent)
        .Field("minOutRangeDuration", &Self::minOutRangeDuration)
        .Field("minOutRangeOffset", &Self::minOutRangeOffset)
        .Field("autoHideFadeTime", &Self::autoHideFadeTime)
        .Field("autoHideScrollInterval", &Self::autoHideScrollInterval)
        .Field("autoHideScrollbarCanvasGroup", &Self::autoHideScrollbarCanvasGroup);
    d.State("hasSendEvent", &Self::hasSendEvent)
        .State("inOutRangeState", &Self::inOutRangeState)
        .State("currentOutRangeRangeTime", &Self::currentOutRangeRangeTime)
        .State("autoHideScrollIntervalTimeLeft", &Self::autoHideScrollIntervalTimeLeft)
        .ReadOnly("scrollRectSize", &Self::scrollRectSize)
        .ReadOnly("contentSize", &Self::contentSize)
        .ReadOnly("contentSizeOffset", &Self::contentSizeOffset)
        .ReadOnly("contentHorizontalPositionRange", &Self::contentHorizontalPositionRange)
        .ReadOnly("contentVerticalPositionRange", &Self::contentVerticalPositionRange)
        .ReadOnly("currentContentPosition", &Self::currentContentPosition)
        .ReadOnly("anchorPositionOffset", &Self::anchorPositionOffset)
        .ReadOnly("pivotPositionOffset", &Self::pivotPositionOffset);
    // GetItems is published under a second name, Reset, as well.
    d.Method("InvokeRequestMoreContensEvent", &Self::InvokeRequestMoreContensEvent)
        .Method("ResetAutoHideTimeLeft", &Self::ResetAutoHideTimeLeft)
        .Method("GetItems", &Self::GetItems)
        .Method("Reset", &Self::GetItems)
        .Method("CheckAutoHideScrollBar", &Self::CheckAutoHideScrollBar)
        .Method("CheckOutRange", &Self::CheckOutRange);
    // These wrappers hand out the range alone, without the offsets it was made from.
    d.Method("GetPositionRange",
             [](Self&, Object& view, Object& content, int axis) { return GetPositionRange(view, content, axis).range; })
        .Method("GetPositionRange",
                [](Self&, float view, float content, float anchorMin, float anchorMax, float pivot) {
                    return GetPositionRange(view, content, anchorMin, anchorMax, pivot).range;
                })
        .Method("CheckAnchorPositionRange", &CheckAnchorPositionRange)
        .Method("CaculateLayoutSize",
                Overload<int, LayoutGroup*, const LayoutElement*, const ScrollView&, float>(&CaculateLayoutSize))
        .Method(
            "CaculateLayoutSize",
            Overload<int, LayoutGroup*, const LayoutElement*, int, Object*, float, const Object*>(&CaculateLayoutSize))
        .Method("GetMinLayoutSize", Overload<int, Vec2, GridLayout&, int, float>(&GetMinLayoutSize))
        .Method("GetMinLayoutSize", Overload<int, float, float, float>(&GetMinLayoutSize))
        .Method("GetMaxElementCount", &GetMaxElementCount)
        .Method("GetPaddingValue", &GetPaddingValue)
        .Method("GetVectorAxisValue", &GetVectorAxisValue)
        .Method("GetElementSizeValue", &GetElementSizeValue)
        .Method("GetScrollRectDirectionAxis", &GetScrollRectDirectionAxis)
        .Method("CacualteNormalizedPosition", &CacualteNormalizedPosition);
}

void ScrollRectAdjust::OnFrame() {
    // Comes before the check for a view, so the scrollbar fades even where none is set.
    CheckAutoHideScrollBar();
    if (!scrollRect) return;
    inOutRangeState = CheckOutRange();
    if (!inOutRangeState) {
        // Coming back in range makes the next pull able to ask again, and its time starts from
        // zero.
        hasSendEvent = false;
        currentOutRangeRangeTime = 0;
        return;
    }
    currentOutRangeRangeTime += Clock::RealDelta();
    // With a minimum of 0.5 s, a pull of 0.3 s followed by a return and another 0.3 s asks for
    // nothing, as the two are not added up.
    if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set here rather than in OnFrame, so a direct call during a pull also uses up that pull's
    // request. It comes before the event, whose handlers thus find it already set.
    hasSendEvent = true;
    requestMoreContensEvent.Raise();
}

void ScrollRectAdjust::GetItems() {
    // Fills empty references and leaves those already assigned, so a different object can be
    // chosen for the view's or the content's measure.
    if (!scrollRect) scrollRect = object().Get<ScrollView>();
    if (!scrollRect) return;
    if (!scrollRectRectTransform) scrollRectRectTransform = scrollRect->object();
    if (!contentRectTransform) contentRectTransform = scrollRect->content;
}

void ScrollRectAdjust::CheckAutoHideScrollBar() {
    float& left = autoHideScrollIntervalTimeLeft;
    // Once the time has run out the alpha is left alone. The test comes before the subtraction, so
    // the frame that uses up the time still sets a last alpha.
    if (!autoHideScrollbarCanvasGroup || left <= 0) return;
    left -= Clock::RealDelta();
    // With 5 s left and a fade time of 2, the bar stays opaque for 3 s and then fades; at 0.5 s
    // left its alpha is 0.25.
    autoHideScrollbarCanvasGroup->alpha =
        left > autoHideFadeTime ? 1 : InverseLerp(0, std::max(autoHideFadeTime, 0.0f), left);
}

bool ScrollRectAdjust::CheckOutRange() {
    // Runs each time, so the view's object and content are found on first use. OnFrame comes here
    // with scrollRect already set.
    GetItems();
    scrollRectSize = scrollRectRectTransform->transform().Size();
    contentSize = contentRectTransform->transform().Size();
    contentSizeOffset = contentSize - scrollRectSize;
    currentContentPosition = contentRectTransform->transform().AnchoredPosition();

    // Measures one axis, stores the results for readers and tests a single end: the least
    // horizontally, the most vertically. With a vertical range of 0 to 200 and an offset of 50, a
    // position of 260 is out, while -60 is not.
    const auto isOut = [this](int axis, Vec2& range) {
        const PositionRange measured = GetPositionRange(*scrollRectRectTransform, *contentRectTransform, axis);
        range = measured.range;
        anchorPositionOffset[axis] = measured.anchorPositionOffset;
        pivotPositionOffset[axis] = measured.pivotPositionOffset;
        return CheckAnchorPositionRange(range, currentContentPosition[axis], minOutRangeOffset, axis == 0);
    };
    // Each axis has its own variable so that both get measured; joining the calls with || would
    // skip the vertical one whenever the horizontal was out. An axis that does not scroll keeps
    // its earlier range and offsets.
    const bool pastRight = scrollRect->horizontal && isOut(0, contentHorizontalPositionRange);
    const bool pastBottom = scrollRect->vertical && isOut(1, contentVerticalPositionRange);
    return pastRight || pastBottom;
}

}  // namespace nextstop
