/*
 * Answers what the player is doing by reading the one shared InputState; it keeps nothing of its
 * own. Only SetAxis and RemoveAxis change that state, and they touch just the on-screen values.
 */
#include "platform/input/Input.h"

#include "platform/app/State.h"
#include "platform/input/InputState.h"

namespace nextstop::Input {

bool Key(std::string_view name) {
    return State<InputState>().heldKeys.contains(name);
}

bool KeyDown(std::string_view name) {
    // Repeats of a held key do not count, as TakeKey adds a name only when the key was up.
    return State<InputState>().pressedKeys.contains(name);
}

bool KeyUp(std::string_view name) {
    return State<InputState>().releasedKeys.contains(name);
}

bool BackPressed() {
    return KeyDown("Escape");
}

bool PointerPressed() {
    // Looks through the events, because a touch that began and ended in this frame is already
    // marked Ended in the touch list.
    return std::ranges::any_of(State<InputState>().events, [](const DeviceEvent& event) {
        const auto* touch = std::get_if<TouchEvent>(&event);
        return touch && touch->phase == TouchPhase::Began;
    });
}

std::span<const Touch> Touches() {
    return State<InputState>().touches;
}

Vec2 PointerPosition() {
    return State<InputState>().pointerPosition;
}

Vec2 Wheel() {
    return State<InputState>().wheel;
}

Vec3 Acceleration() {
    return State<InputState>().acceleration;
}

float Axis(std::string_view name, InputAxisLayer layer) {
    return State<InputState>().Axis(name, layer);
}

void SetAxis(std::string_view name, float value, InputAxisLayer layer) {
    State<InputState>().screenAxes[int(layer)][std::string(name)] = value;
}

bool HasAxis(std::string_view name, InputAxisLayer layer) {
    // Axes fed by keys alone are not found here.
    return State<InputState>().screenAxes[int(layer)].contains(name);
}

void RemoveAxis(std::string_view name, InputAxisLayer layer) {
    State<InputState>().screenAxes[int(layer)].erase(std::string(name));
}

bool Button(std::string_view name) {
    // Only the positive side counts: an axis at -1 is no button.
    return Axis(name) > 0.5f;
}

bool ButtonDown(std::string_view name) {
    // True while the axis is past half way now but was not when the last frame ended.
    return Button(name) && !State<InputState>().heldButtons.contains(name);
}

}  // namespace nextstop::Input
