#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "ui/scroll/ScrollLayout.h"

namespace nextstop {

/// Watches a scroll view: asks for more contents when it is held past its end, and fades its scrollbar when it rests.
class ScrollRectAdjust : public Component, public ScrollLayout {
public:
    static void Describe(Description<ScrollRectAdjust>& d);

    Ref<ScrollView> scrollRect;
    /// The view's and its content's objects, unless set otherwise.
    Ref<Object> scrollRectRectTransform, contentRectTransform;
    /// Once for each pull.
    Event<> requestMoreContensEvent;
    float minOutRangeDuration = 0.5f;  ///< seconds of real time
    float minOutRangeOffset = 10;
    float autoHideFadeTime = 1;
    /// How long the scrollbar shows after a scroll, its fade included.
    float autoHideScrollInterval = 5;
    Ref<CanvasGroup> autoHideScrollbarCanvasGroup;

    void InvokeRequestMoreContensEvent();
    /// Bind the view's `onValueChanged` to this.
    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    /// Fills in the references that are not set.
    void GetItems();
    void CheckAutoHideScrollBar();
    /// Whether the content is pulled past its right-hand or bottom end.
    bool CheckOutRange();

    void OnFrame() override;

private:
    bool hasSendEvent = false;
    bool inOutRangeState = false;
    float currentOutRangeRangeTime = 0;
    float autoHideScrollIntervalTimeLeft = 0;
    // As last measured.
    Vec2 scrollRectSize, contentSize, contentSizeOffset;
    Vec2 contentHorizontalPositionRange, contentVerticalPositionRange;
    Vec2 currentContentPosition, anchorPositionOffset, pivotPositionOffset;
};

}  // namespace nextstop
