#pragma once

#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Slider.h"

namespace nextstop {

/// Puts a copy in the place of a scrollbar's handle, which jumps to the finger, and gives the bar a wider touch area.
class ScrollbarAdjust : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Description<ScrollbarAdjust>& d);

    Ref<Scrollbar> scrollbar;
    Ref<ScrollView> scrollRect;
    Ref<Object> scrollBarRect;
    Ref<Object> handle;
    /// The touch area's width across the bar, in bar widths.
    float expandScrollBarAreaValue = 1;

    Object& CloneHandle() const;
    void SetExpandArea();
    void SetAnchor();
    /// The copy follows the value; while it is dragged, the value follows the copy.
    void AdjustRect();
    void AdjustScrollValue();
    void ClampHandle();
    /// The value at which the copy lies `offset` from the middle of a bar of that length.
    float OffsetValue(float offset, float length) const;
    // The copy's distance from the middle in bar lengths, now and at most.
    float OffsetPercent() const { return (scrollbar->GetValue() - 0.5f) * (1 - scrollbar->size); }
    float MaxOffsetValue() const { return (1 - scrollbar->size) * 0.5f; }
    void UpDateScrollRect() {}
    void Reset();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void OnEndDrag(const Pointer& pointer) override { Follow(pointer); }
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    int Axis() const { return scrollbar->direction >= TrackDirection::BottomToTop; }
    /// 1 when the value grows rightwards or upwards, else -1.
    float Sign() const;
    Vec2 BarSize() const { return scrollBarRect->transform().Size(); }
    void Follow(const Pointer& pointer);

    Ref<Object> targetCloneHandle;
    Vec2 targetAnchorPosition;
    Ref<Object> expandArea;
    bool drag = false;
};

}  // namespace nextstop
