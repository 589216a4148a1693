/*
 * Turns touches into hover, press, click and drag calls on the components of canvas objects. Route
 * takes the frame's events one by one; Take finds the object under the finger, updates the hover,
 * then presses, moves or releases. What a finger has pressed, dragged and entered stays in its
 * Finger entry from its first event until it lifts or is canceled. Press and drag may belong to
 * different objects, and then the drag takes over once the finger has moved far enough.
 */
#include "platform/canvas/pointer/PointerRouter.h"

#include "platform/canvas/Canvases.h"
#include "platform/device/Screen.h"
#include "platform/input/InputState.h"

namespace nextstop {
namespace {

/// How far a finger may wander, as a share of the screen's height, before a press turns into a drag.
constexpr float kDragThreshold = 0.015f;

template <class Handler>
Object* NearestWith(Object* object) {
    const auto handles = [](Component* each) { return each->IsRunning() && dynamic_cast<Handler*>(each); };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

template <class Handler>
void Tell(Object* object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Not only the running ones: a pedal that was hidden while held must still hear that it is let go.
        if (handler && component->IsEnabled()) Guarded(component->Type().name, [&] { (handler->*event)(pointer); });
    }
}

}  // namespace

Object* PressTarget(Object* hit) {
    return NearestWith<PointerHandler>(hit);
}

void PointerRouter::Route() {
    // Loops over a copy, so a handler that changes the event list cannot upset the iteration.
    for (const DeviceEvent& event : std::vector(State<InputState>().events)) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) Take(*touch);
    }
}

void PointerRouter::Take(const TouchEvent& event) {
    Finger& finger = fingers_[event.finger];
    finger.pointer.finger = event.finger;
    finger.pointer.delta = event.position - std::exchange(finger.pointer.position, event.position);
    // Without a hit, a canceled or covered touch leaves what it hovered and cannot click. A drag
    // still goes on under a cover, as Move never looks at the hit.
    const bool reaches = event.phase != TouchPhase::Canceled && !State<PointerCover>().Covers(event.position);
    const Ref<Object> hit = reaches ? canvases_.HitTest(event.position) : nullptr;
    Hover(finger, hit);

    if (event.phase == TouchPhase::Began) {
        // A press still held under this finger number is ended first, without a click.
        Release(finger, nullptr);
        Press(finger, hit);
    } else if (event.phase == TouchPhase::Moved) {
        Move(finger);
    } else {
        Release(finger, hit);
        Hover(finger, nullptr);
        fingers_.erase(event.finger);
    }
}

void PointerRouter::Press(Finger& finger, Object* hit) {
    finger.pointer.pressPosition = finger.pointer.position;
    // Take measured this delta from a position older than the press, so it is not movement of the
    // press.
    finger.pointer.delta = {};
    finger.pressed = PressTarget(hit);
    finger.dragged = NearestWith<DragHandler>(hit);
    Tell(finger.pressed, &PointerHandler::OnPointerDown, finger.pointer);
}

void PointerRouter::Move(Finger& finger) {
    if (!finger.dragged || !finger.dragged->IsActive()) return;
    if (!finger.dragging) {
        // When one object handles both, dragging starts at the first move and the press is kept,
        // so lifting over it still clicks. Otherwise, on a screen 1000 high, moves of less than 15
        // are ignored, and from there on the press is let go without a click.
        if (finger.pressed && finger.pressed.Get() != finger.dragged.Get()) {
            const float moved = glm::distance(finger.pointer.position, finger.pointer.pressPosition);
            if (moved < kDragThreshold * Screen::Size().y) return;
            Tell(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.pointer);
        }
        finger.dragging = true;
        Tell(finger.dragged, &DragHandler::OnBeginDrag, finger.pointer);
    }
    Tell(finger.dragged, &DragHandler::OnDrag, finger.pointer);
}

void PointerRouter::Release(Finger& finger, Object* hit) {
    const Ref<Object> pressed = std::exchange(finger.pressed, nullptr);
    const Ref<Object> dragged = std::exchange(finger.dragged, nullptr);
    // Compares press targets rather than hits, so lifting over another child of the pressed object
    // still clicks.
    const bool clicks = pressed && PressTarget(hit) == pressed;
    Tell(pressed, &PointerHandler::OnPointerUp, finger.pointer);
    if (clicks) Tell(pressed, &PointerHandler::OnPointerClick, finger.pointer);
    if (std::exchange(finger.dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, finger.pointer);
}

void PointerRouter::Hover(Finger& finger, Object* hit) {
    std::vector<Ref<Object>> now;
    for (Object* object = hit; object; object = object->Parent()) now.emplace_back(object);
    const std::vector<Ref<Object>> before = std::exchange(finger.entered, now);
    const auto has = [](const auto& objects, const Object* wanted) {
        return std::ranges::find(objects, wanted, &Ref<Object>::Get) != objects.end();
    };
    // Going from a button to the panel around it, `before` is button, panel and `now` is panel:
    // the button hears an exit and the panel hears nothing.
    for (Object* object : before) {
        if (!has(now, object)) Tell(object, &PointerHandler::OnPointerExit, finger.pointer);
    }
    for (Object* object : now) {
        if (!has(before, object)) Tell(object, &PointerHandler::OnPointerEnter, finger.pointer);
    }
}

}  // namespace nextstop
