#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/scene/Event.h"

namespace nextstop {

/// Offers its object's pointer events for binding in data: a pedal's press and release, a star's hover.
class EventTrigger : public Component, public PointerHandler {
public:
    static void Describe(Description<EventTrigger>& d);

    Event<> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;

    void OnPointerDown(const Pointer&) override { onPointerDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onPointerUp.Raise(); }
    void OnPointerClick(const Pointer&) override { onPointerClick.Raise(); }
    void OnPointerEnter(const Pointer&) override { onPointerEnter.Raise(); }
    void OnPointerExit(const Pointer&) override { onPointerExit.Raise(); }
};

}  // namespace nextstop
