/*
 * Maps between a pointer's place along a track, a value and the anchors of a handle. The base
 * class holds the value and the direction, while each subclass supplies InRange and Show, which
 * SetValueQuietly calls in that order. A pointer goes through ShareAt to a share and then to
 * SetValue. Show takes the way back through PlaceHandle, and runs again after every frame to pick
 * up changed fields.
 */
#include "platform/canvas/controls/Slider.h"

namespace nextstop {

void Track::Describe(Description<Track>& d) {
    d.Base<Control>()
        .Field("handle", &Track::handle)
        .Field("direction", &Track::direction)
        .Field("onValueChanged", &Track::onValueChanged);
    d.Field("value", &Track::GetValue, &Track::SetValue);
}

void Track::SetValue(float value) {
    // While a scene is being read, the range may be still to come.
    if (object().IsTemplate()) {
        // Stored as it is; OnEnable brings it into range.
        value_ = value;
        return;
    }
    const float before = value_;
    SetValueQuietly(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Track::SetValueQuietly(float value) {
    value_ = InRange(value);
    Show();
}

float Track::Directed(float share) const {
    // Flipping twice gives the same share back, so this serves both reading the pointer and
    // placing the handle.
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom ? 1 - share : share;
}

float Track::ShareAt(const Pointer& pointer) const {
    const Transform& track = handle && handle->Parent() ? handle->Parent()->transform() : transform();
    const Rect rect = track.LocalRect();
    return Directed(InverseLerp(rect.min[Axis()], rect.max[Axis()], pointer.In(track)[Axis()]));
}

void Track::PlaceHandle(float from, float to) {
    if (!handle) return;
    Anchors anchors = handle->transform().GetAnchors();
    // Flipping swaps the order: 0.2 to 0.5 becomes 0.8 to 0.5, so the ends are sorted again.
    anchors.min[Axis()] = std::min(Directed(from), Directed(to));
    anchors.max[Axis()] = std::max(Directed(from), Directed(to));
    handle->transform().SetAnchors(anchors);
}

void Slider::Describe(Description<Slider>& d) {
    d.Base<Track>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (IsInteractable()) SetValue(Lerp(minValue, maxValue, ShareAt(pointer)));
}

float Slider::InRange(float value) const {
    return Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, GetValue());
    if (fill) fill->fillAmount = share;
    PlaceHandle(share, share);
}

void Scrollbar::Describe(Description<Scrollbar>& d) {
    d.Base<Track>().Field("size", &Scrollbar::size);
}

void Scrollbar::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // The handle starts at value * (1 - size). With size 0.2 and value 0.5 that is 0.4, so a press
    // at 0.45 grips at 0.05 and leaves the value alone. A press off the handle takes it by its
    // middle.
    grip_ = ShareAt(pointer) - GetValue() * (1 - size);
    if (grip_ < 0 || grip_ > size) grip_ = size / 2;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (IsInteractable() && size < 1) SetValue((ShareAt(pointer) - grip_) / (1 - size));
}

void Scrollbar::Show() {
    const float length = Clamp01(size), start = GetValue() * (1 - length);
    PlaceHandle(start, start + length);
}

}  // namespace nextstop
