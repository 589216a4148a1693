#pragma once

#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/layout/GridLayout.h"

namespace nextstop {

/// The arithmetic of scrolling lists. An axis is 0 for horizontal and 1 for vertical, and a range is (least, most).
struct ScrollLayout {
    /// The anchored positions that content may take on one axis, and what they are made of.
    struct PositionRange {
        Vec2 range;
        float freeMoveSizeOffset;
        float anchorPositionOffset;
        float pivotPositionOffset;
    };

    static PositionRange GetPositionRange(float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                          float contentAnchorMax, float contentPivot);
    static PositionRange GetPositionRange(const Object& scrollRect, const Object& scrollContent, int axis);
    /// Whether the position lies more than `maxOffset` beyond the range's least end, or else its most.
    static bool CheckAnchorPositionRange(Vec2 range, float currentPosition, float maxOffset, bool checkMinRange);

    /// The length that so many elements need, which the view's content is then given. 0 unless it scrolls one way.
    static float CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup,
                                    const LayoutElement* layoutElementPreset, const ScrollView& scrollRect,
                                    float additionLayoutSize);
    /// At least as long as `limitShowAreaRect`, and applied to `contentRect`; either may be null.
    static float CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup,
                                    const LayoutElement* layoutElementPreset, int axis, Object* contentRect,
                                    float additionLayoutSize, const Object* limitShowAreaRect);
    /// Also gives the grid that cell size. A line holds at least one cell.
    static float GetMinLayoutSize(int elementCount, Vec2 cellSize, GridLayout& gridLayoutGroup, int axis,
                                  float additionLayoutSize);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);

    static float GetPaddingValue(const LayoutGroup& layoutGroup, int axis) {
        return GetVectorAxisValue(axis, layoutGroup.padding.Total());
    }
    static float GetVectorAxisValue(int axis, Vec2 vector) { return axis == 1 ? vector.y : vector.x; }
    static float GetElementSizeValue(int axis, const LayoutElement* layoutElementPreset);
    /// Reports a view that scrolls both ways or neither.
    static int GetScrollRectDirectionAxis(const ScrollView& scrollRect);
    /// Where in 0..1 to scroll to for an element's line.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);
};

}  // namespace nextstop
