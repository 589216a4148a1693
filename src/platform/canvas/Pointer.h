#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// One finger, or the mouse, as an event finds it. Positions are pixels from the lower left.
struct Pointer {
    static void Describe(Description<Pointer>& d);

    int finger = 0;
    Vec2 position{0};
    /// The movement since its last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};

    /// The position in a canvas object's own space.
    Vec2 In(const Transform& transform) const { return transform.PointToLocal(Vec3(position, 0)); }
};

/// Whatever is painted over every canvas, and so takes a press first: the GUI says what it covers.
struct PointerCover {
    std::function<bool(Vec2)> covers;
    bool Covers(Vec2 point) const { return covers && covers(point); }
};

/// For a component that hears of presses. They go to the enabled handlers of the nearest object that has any, from the
/// touched graphic upwards; entering and leaving go to every object on that way.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every press: wherever the finger lifts, when the touch is cancelled, or when it becomes another's drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, when the finger lifts over the object it pressed.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that is dragged; found as pointer handlers are. When the press went to another object, such as a
/// button in a list, the drag begins only once the finger has moved some way, and takes the press from that object.
class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Whether a touch at that pixel would land on the interface and not on the world behind it.
bool IsOverInterface(Vec2 point);

}  // namespace nextstop
