/*
 * Works out how long a scrolling list's content must be, where it may stand and where to scroll
 * for an element. CaculateLayoutSize picks the grid or the single-line way, calls the matching
 * GetMinLayoutSize and applies the result to the content. The grid way first finds how many cells
 * fit across, turns elements into lines and then uses the same sum as a single line. The functions
 * keep no state, but some write to the grid or content they are given.
 */
#include "ui/scroll/ScrollLayout.h"

#include "platform/canvas/layout/LinearLayout.h"
#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

// Rounds up, so a part-filled line counts: 10 elements at 4 a line make 3. Raising perLine to 1
// also guards the division.
int LineCount(int elements, int perLine) {
    perLine = std::max(perLine, 1);
    return (elements + perLine - 1) / perLine;
}

}  // namespace

ScrollLayout::PositionRange ScrollLayout::GetPositionRange(float scrollRectSizeValue, float contentSizeValue,
                                                           float contentAnchorMin, float contentAnchorMax,
                                                           float contentPivot) {
    // Content shorter than the view has no free movement, so both ends of its range coincide.
    const float free = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    const float anchor = (0.5f - LerpUnclamped(contentAnchorMin, contentAnchorMax, contentPivot)) * scrollRectSizeValue;
    const float pivot = (contentPivot - 0.5f) * contentSizeValue;
    // For a view of 100 and content of 300 with anchors and pivot at 1, free is 200, anchor -50
    // and pivot 150, which gives a range of 0 to 200.
    return {Vec2(-free / 2, free / 2) + anchor + pivot, free, anchor, pivot};
}

ScrollLayout::PositionRange ScrollLayout::GetPositionRange(const Object& scrollRect, const Object& scrollContent,
                                                           int axis) {
    const auto along = std::bind_front(GetVectorAxisValue, axis);
    const Anchors anchors = scrollContent.transform().GetAnchors();
    return GetPositionRange(along(scrollRect.transform().Size()), along(scrollContent.transform().Size()),
                            along(anchors.min), along(anchors.max), along(anchors.pivot));
}

bool ScrollLayout::CheckAnchorPositionRange(Vec2 range, float currentPosition, float maxOffset, bool checkMinRange) {
    // With a range of 0 to 200, a position of -30 is 30 beyond the least end; exactly `maxOffset`
    // beyond does not count.
    return maxOffset < (checkMinRange ? range.x - currentPosition : currentPosition - range.y);
}

float ScrollLayout::CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup,
                                       const LayoutElement* layoutElementPreset, const ScrollView& scrollRect,
                                       float additionLayoutSize) {
    if (scrollRect.horizontal == scrollRect.vertical) return 0;
    // `vertical` serves as the axis here, true being 1. The view itself is the lower limit, so
    // short content still fills it.
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, scrollRect.vertical, scrollRect.content,
                              additionLayoutSize, &scrollRect.object());
}

float ScrollLayout::CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup,
                                       const LayoutElement* layoutElementPreset, int axis, Object* contentRect,
                                       float additionLayoutSize, const Object* limitShowAreaRect) {
    auto* grid = dynamic_cast<GridLayout*>(layoutGroup);
    // A grid can do without the preset because it has a cell size of its own; other layouts have
    // nothing else to measure by. On failure the content keeps its size.
    if (!layoutGroup || (!grid && !layoutElementPreset)) {
        Log::Error("target {} is null.  {}", layoutGroup ? "layoutElementPreset" : "layoutGroup", RealTimeText());
        return 0;
    }

    float length = 0;
    if (grid) {
        const Vec2 cell =
            layoutElementPreset ? Vec2(layoutElementPreset->minWidth, layoutElementPreset->minHeight) : grid->cellSize;
        length = GetMinLayoutSize(elementCount, cell, *grid, axis, additionLayoutSize);
    } else {
        const auto* line = dynamic_cast<LinearLayout*>(layoutGroup);
        length = GetMinLayoutSize(elementCount, GetElementSizeValue(axis, layoutElementPreset),
                                  line ? line->spacing : 0, GetPaddingValue(*layoutGroup, axis) + additionLayoutSize);
    }
    if (limitShowAreaRect) length = std::max(length, GetVectorAxisValue(axis, limitShowAreaRect->transform().Size()));
    if (contentRect) contentRect->transform().SetSize(axis == 1, length);
    return length;
}

float ScrollLayout::GetMinLayoutSize(int elementCount, Vec2 cellSize, GridLayout& gridLayoutGroup, int axis,
                                     float additionLayoutSize) {
    const int along = axis == 1, across = 1 - along;
    gridLayoutGroup.cellSize = cellSize;
    // Depends on the grid's present size across the scroll direction, so that must be settled
    // before the call.
    const int perLine = GetMaxElementCount(gridLayoutGroup.transform().Size()[across], cellSize[across],
                                           gridLayoutGroup.spacing[across], GetPaddingValue(gridLayoutGroup, across));
    // With 3 cells a line, 10 elements take 4 lines; at a cell of 100 and spacing of 10 that is
    // 430 before padding.
    return GetMinLayoutSize(LineCount(elementCount, perLine), cellSize[along], gridLayoutGroup.spacing[along],
                            GetPaddingValue(gridLayoutGroup, along) + additionLayoutSize);
}

float ScrollLayout::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    // There is one gap fewer than there are elements, so the last one's spacing is taken off.
    return static_cast<float>(elementCount) * (elementSize + elementSpace) - elementSpace + layoutPadding;
}

int ScrollLayout::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    // One spacing is added since the last cell needs none after it: a width of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110, so 3. The 0 for a step that is not positive becomes
    // one per line in LineCount.
    return step > 0 ? static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step)) : 0;
}

float ScrollLayout::GetElementSizeValue(int axis, const LayoutElement* layoutElementPreset) {
    return layoutElementPreset
               ? GetVectorAxisValue(axis, {layoutElementPreset->minWidth, layoutElementPreset->minHeight})
               : 0;
}

int ScrollLayout::GetScrollRectDirectionAxis(const ScrollView& scrollRect) {
    if (scrollRect.horizontal == scrollRect.vertical) {
        Log::Error("{}-> Unknow scroll Direction {}", scrollRect.object().name, RealTimeText());
    }
    // After the report it still answers: 0 for a view that scrolls both ways, 1 for neither.
    return scrollRect.horizontal ? 0 : 1;
}

float ScrollLayout::CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount) {
    const int lines = LineCount(totalElementCount, singleLineElementCount);
    const int line = LineCount(elementIndex + 1, singleLineElementCount);
    // Lines in the first half use their near edge and the others their far edge, so that both ends
    // can be reached. With 10 lines, the first gives 0, the fourth 0.3, the fifth 0.5 and the
    // tenth 1.
    return InverseLerp(0, static_cast<float>(lines), static_cast<float>(line < lines / 2 ? line - 1 : line));
}

}  // namespace nextstop
