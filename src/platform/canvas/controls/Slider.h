#pragma once

#include "platform/canvas/controls/Control.h"
#include "platform/canvas/graphics/Image.h"

namespace nextstop {

/// The way a value grows along a track.
BOOST_DEFINE_ENUM_CLASS(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What sliders and scrollbars share: a value chosen by dragging a handle along the handle's parent.
class Track : public Control, public DragHandler {
public:
    static void Describe(Description<Track>& d);

    Ref<Object> handle;
    TrackDirection direction = TrackDirection::LeftToRight;
    Event<float> onValueChanged;

    float GetValue() const { return value_; }
    /// Brings the value into range, and raises `onValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueQuietly(float value);

    void OnEnable() override { SetValueQuietly(value_); }
    void OnAfterFrame() override { Show(); }

protected:
    virtual float InRange(float value) const = 0;
    virtual void Show() = 0;

    /// How far along the track a pointer is: 0 at its start and 1 at its end.
    float ShareAt(const Pointer& pointer) const;
    /// Anchors the handle between two such shares.
    void PlaceHandle(float from, float to);

private:
    int Axis() const { return direction >= TrackDirection::BottomToTop; }
    float Directed(float share) const;

    float value_ = 0;
};

class Slider : public Track {
public:
    static void Describe(Description<Slider>& d);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its fill amount follows the value.
    Ref<Image> fill;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    float InRange(float value) const override;
    void Show() override;
};

/// Its value runs from 0 to 1.
class Scrollbar : public Track {
public:
    static void Describe(Description<Scrollbar>& d);

    /// The handle's length as a share of the track.
    float size = 0.2f;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    float InRange(float value) const override { return Clamp01(value); }
    void Show() override;

    /// Where the handle is held, as a share of the track from the handle's start.
    float grip_ = 0;
};

}  // namespace nextstop
