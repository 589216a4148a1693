#pragma once

#include <map>

#include "platform/canvas/Pointer.h"
#include "platform/input/DeviceEvent.h"

namespace nextstop {

class Canvases;

/// The object whose pointer handlers get a press that lands on `hit`, or null.
Object* PressTarget(Object* hit);

/// Turns the frame's touches into the pointer and drag events of canvas objects, each finger on its own.
class PointerRouter {
public:
    explicit PointerRouter(const Canvases& canvases) : canvases_(canvases) {}

    void Route();

private:
    struct Finger {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
        /// The object under it and those above that one.
        std::vector<Ref<Object>> entered;
    };

    void Take(const TouchEvent& event);
    static void Press(Finger& finger, Object* hit);
    static void Move(Finger& finger);
    /// `hit` is null for a touch that must not click.
    static void Release(Finger& finger, Object* hit);
    static void Hover(Finger& finger, Object* hit);

    const Canvases& canvases_;
    std::map<int, Finger> fingers_;
};

}  // namespace nextstop
