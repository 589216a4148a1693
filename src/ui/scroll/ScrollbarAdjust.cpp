/*
 * Swaps a scrollbar's handle for a copy that this component places itself. On the first frame it
 * hides the handle's image and makes two copies, a transparent touch area and the visible one.
 * After that the drag flag decides which way data flows in each frame: from the scrollbar's value
 * to the copy's position, or back while a pointer holds it. Positions are measured from the middle
 * of the bar, along its axis.
 */
#include "ui/scroll/ScrollbarAdjust.h"

#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

void CenterAt(Object& rect, Vec2 position, Vec2 size) {
    rect.transform().SetAnchors({.position = position, .sizeDelta = size});
    rect.transform().SetLocalRotation({});
    rect.transform().SetLocalScale(Vec3(1));
}

}  // namespace

void ScrollbarAdjust::Describe(Description<ScrollbarAdjust>& d) {
    using Self = ScrollbarAdjust;
    d.Field("scrollbar", &Self::scrollbar)
        .Field("scrollRect", &Self::scrollRect)
        .Field("scrollBarRect", &Self::scrollBarRect)
        .Field("handle", &Self::handle)
        .Field("expandScrollBarAreaValue", &Self::expandScrollBarAreaValue);
    d.State("targetCloneHandle", &Self::targetCloneHandle)
        .State("targetAnchorPosition", &Self::targetAnchorPosition)
        .State("expandArea", &Self::expandArea)
        .State("drag", &Self::drag);
    d.Method("CloneHandle", &Self::CloneHandle)
        .Method("SetExpandArea", &Self::SetExpandArea)
        .Method("SetAnchor", &Self::SetAnchor)
        .Method("AdjustRect", &Self::AdjustRect)
        .Method("AdjustScrollValue", &Self::AdjustScrollValue)
        .Method("ClampHandle", &Self::ClampHandle)
        .Method("OffsetValue", &Self::OffsetValue)
        .Method("OffsetPercent", &Self::OffsetPercent)
        .Method("MaxOffsetValue", &Self::MaxOffsetValue)
        .Method("UpDateScrollRect", &Self::UpDateScrollRect)
        .Method("Reset", &Self::Reset);
}

void ScrollbarAdjust::Reset() {
    scrollbar = object().Require<Scrollbar>();
    handle = scrollbar->handle;
    scrollBarRect = object();
}

void ScrollbarAdjust::OnFirstFrame() {
    // Without a handle no copy is made, and OnFrame then switches the component off.
    if (!handle) return;
    handle->Require<Image>().SetEnabled(false);
    SetExpandArea();
    SetAnchor();
}

void ScrollbarAdjust::OnFrame() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) return SetEnabled(false);
    drag ? AdjustScrollValue() : AdjustRect();
}

Object& ScrollbarAdjust::CloneHandle() const {
    Object& copy = Instantiate(*handle, handle->Parent());
    // The copy is taken from a handle whose image is already disabled, so it must be enabled
    // again.
    copy.Require<Image>().SetEnabled(true);
    return copy;
}

void ScrollbarAdjust::SetExpandArea() {
    if (!expandArea) {
        expandArea = CloneHandle();
        expandArea->name = "ExpandScrollArea";
        expandArea->Require<Image>().color = kWhite.WithAlpha(0);
    }
    Vec2 size = BarSize();
    // Only the side across the bar grows: a vertical bar of 20 by 300 with a factor of 3 gets an
    // area of 60 by 300.
    size[1 - Axis()] *= expandScrollBarAreaValue;
    CenterAt(*expandArea, Vec2(0), size);
}

void ScrollbarAdjust::SetAnchor() {
    if (!targetCloneHandle) targetCloneHandle = CloneHandle();
    Vec2 size = BarSize();
    // SetAnchor runs on every frame, so the copy keeps up when the scrollbar's size changes.
    size[Axis()] *= scrollbar->size;
    CenterAt(*targetCloneHandle, targetAnchorPosition, size);
}

float ScrollbarAdjust::Sign() const {
    const TrackDirection direction = scrollbar->direction;
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::BottomToTop ? 1 : -1;
}

void ScrollbarAdjust::AdjustRect() {
    // On a bar 300 long with size 0.2, value 0.75 gives 0.25 * 0.8 * 300 = 60 from the middle,
    // upwards or rightwards when Sign is 1.
    targetAnchorPosition[Axis()] = Sign() * OffsetPercent() * BarSize()[Axis()];
    SetAnchor();
}

void ScrollbarAdjust::AdjustScrollValue() {
    SetAnchor();
    scrollbar->SetValue(OffsetValue(Sign() * targetAnchorPosition[Axis()], BarSize()[Axis()]));
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const float travel = length * (1 - scrollbar->size);
    // The inverse of AdjustRect: 60 / 240 + 0.5 = 0.75. A handle as long as the bar has no travel,
    // so the value stays as it is instead of being divided by zero.
    return travel > 0 ? offset / travel + 0.5f : scrollbar->GetValue();
}

void ScrollbarAdjust::ClampHandle() {
    // Length 300 and size 0.2 let the copy move 120 either way. A size above 1 would make this
    // negative, and std::clamp needs its lower bound not to exceed the upper.
    const float reach = std::max(BarSize()[Axis()] * MaxOffsetValue(), 0.0f);
    const float along = targetCloneHandle->transform().AnchoredPosition()[Axis()];
    // Zeroing both axes first keeps the copy on the bar's centre line, however far the pointer
    // strays sideways.
    targetAnchorPosition = Vec2(0);
    targetAnchorPosition[Axis()] = std::clamp(along, -reach, reach);
    targetCloneHandle->transform().SetAnchoredPosition(targetAnchorPosition);
}

void ScrollbarAdjust::Follow(const Pointer& pointer) {
    if (!targetCloneHandle) return;
    // The copy is put under the pointer first; ClampHandle then reads where that lies relative to
    // the bar and brings it back within reach.
    targetCloneHandle->transform().SetPosition(Vec3(pointer.position, 0));
    ClampHandle();
}

void ScrollbarAdjust::OnPointerDown(const Pointer& pointer) {
    drag = true;
    Follow(pointer);
}

void ScrollbarAdjust::OnPointerUp(const Pointer& pointer) {
    drag = false;
    Follow(pointer);
}

}  // namespace nextstop
