/*
 * Folds device events into the keys, touches and axes of the current frame. BeginFrame clears what
 * belonged to the last frame, Take adds each event, and RampKeyAxes then moves the key axes by the
 * keys that are held. Presses and releases are kept apart from the held keys, so both show even
 * when they fall in one frame. The last few methods let go of held input without waiting for the
 * device.
 */
#include "platform/input/InputState.h"

#include <utility>

#include "platform/app/State.h"

namespace nextstop {
namespace {

// Either of a direction's two keys will do; a direction with a single key names it twice.
struct KeyAxis {
    const char* name;
    std::array<std::string_view, 2> positive, negative;
    /// A second's change towards a held key, so that a short press is a gentle one; and back to rest once released.
    float rise, fall;
};

// In units per second. Even a frame of 1/60 second allows a step of about 16,667, far beyond the
// distance of 1 to be covered.
constexpr float kAtOnce = 1e6f;
// The bus smooths its steering too, so the steering keys rise quickly: a tap turns the bus while it is held, and the
// turn ends soon after it is let go.
constexpr KeyAxis kKeyAxes[] = {
    {"Horizontal", {"Right", "D"}, {"Left", "A"}, 20, kAtOnce},
    {"Vertical", {"Up", "W"}, {"Down", "S"}, 3, 6},
    {"LeftHorizontal", {"L", "L"}, {"J", "J"}, 3, 6},
    {"LeftVertical", {"K", "K"}, {"I", "I"}, 3, 6},
    {"Jump", {"Space", "Space"}, {}, kAtOnce, kAtOnce},
    {"Fire2", {"Left Shift", "Right Shift"}, {}, kAtOnce, kAtOnce},
    {"ZuvShiftUp", {"E", "PageUp"}, {}, kAtOnce, kAtOnce},
    {"ZuvShiftDown", {"Q", "PageDown"}, {}, kAtOnce, kAtOnce},
};

// A touch that has ended stays listed until the next BeginFrame, but takes no more events. A
// finger that lifts and lands again in one frame therefore gets a second entry.
bool IsHeld(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

float ValueOf(const InputState::AxisValues& axes, std::string_view name) {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second;
}

void TakeTouch(InputState& state, const TouchEvent& event) {
    state.pointerPosition = event.position;
    const auto touch = std::ranges::find_if(
        state.touches, [&](const Touch& known) { return known.finger == event.finger && IsHeld(known); });
    // Without a held touch only Began opens one, so a mouse moving with its button up changes just
    // the pointer's position.
    if (touch == state.touches.end()) {
        if (event.phase == TouchPhase::Began) state.touches.push_back({event.finger, event.phase, event.position});
        return;
    }
    // The exchange returns the old position while storing the new one. Moves add up: from x 10 to
    // 14 to 20 in one frame gives 4 + 6 = 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    // A touch that moves in its first frame still reads as Began; an end or a cancel does replace
    // it.
    if (touch->phase != TouchPhase::Began || event.phase != TouchPhase::Moved) touch->phase = event.phase;
}

void TakeKey(InputState& state, const KeyEvent& event) {
    // The insert succeeds only for a key that was up, which filters out repeats.
    if (event.down && state.heldKeys.insert(event.name).second) state.pressedKeys.insert(event.name);
    if (!event.down && state.heldKeys.erase(event.name) > 0) state.releasedKeys.insert(event.name);
}

}  // namespace

bool Input::IsKeyAxis(std::string_view name) {
    return std::ranges::any_of(kKeyAxes, [name](const KeyAxis& axis) { return axis.name == name; });
}

void InputState::BeginFrame() {
    // This must come first, while the axes still hold the last frame's values: ButtonDown compares
    // against them.
    heldButtons.clear();
    for (const AxisValues* axes : {&keyAxes, &screenAxes[int(InputAxisLayer::VirtualAxes)]}) {
        for (const auto& [name, value] : *axes) {
            if (Input::Button(name)) heldButtons.insert(name);
        }
    }
    events.clear();
    pressedKeys.clear();
    releasedKeys.clear();
    wheel = {};
    // Touches that ended were kept for one frame so that it could see them. The others start
    // afresh, at rest and with no movement.
    std::erase_if(touches, std::not_fn(IsHeld));
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
}

void InputState::Take(const DeviceEvent& event) {
    events.push_back(event);
    if (const auto* touch = std::get_if<TouchEvent>(&event)) TakeTouch(*this, *touch);
    if (const auto* key = std::get_if<KeyEvent>(&event)) TakeKey(*this, *key);
    if (const auto* turn = std::get_if<WheelEvent>(&event)) wheel += turn->notches;
    if (const auto* tilt = std::get_if<TiltEvent>(&event)) acceleration = tilt->acceleration;
}

void InputState::RampKeyAxes(float seconds) {
    const auto anyHeld = [&](const auto& keys) { return heldKeys.contains(keys[0]) || heldKeys.contains(keys[1]); };
    for (const KeyAxis& axis : kKeyAxes) {
        // One side held gives 1 or -1; both sides held cancel out to 0.
        const auto target = float(anyHeld(axis.positive) - anyHeld(axis.negative));
        float& value = keyAxes[axis.name];
        // Changing sides starts from the middle: at 0.8 with the opposite key held, the value
        // jumps to 0 and then grows the other way.
        if (target * value < 0) value = 0;
        // "Vertical" rises by 3 a second, so 0.1 seconds of a held key gives 0.3; once released it
        // falls twice as fast.
        value = MoveTowards(value, target, (target == 0 ? axis.fall : axis.rise) * seconds);
    }
}

void InputState::CancelTouches() {
    for (const Touch& touch : touches) {
        // Take finds the held touch and only changes it. Nothing is added to the list, so the loop
        // over it stays valid.
        if (IsHeld(touch)) Take(TouchEvent{TouchPhase::Canceled, touch.position, touch.finger});
    }
}

void InputState::ZeroScreenAxes() {
    for (AxisValues& layer : screenAxes) {
        // The names stay, so HasAxis still finds these axes.
        for (auto& [name, value] : layer) value = 0;
    }
}

void InputState::ReleaseKeys() {
    // Held keys are reported as released. The merge leaves behind names already in releasedKeys,
    // hence the clear that follows.
    releasedKeys.merge(heldKeys);
    heldKeys.clear();
    // Drops the key axes to 0 at once, without their usual fall.
    keyAxes.clear();
}

float InputState::Axis(std::string_view name, InputAxisLayer layer) const {
    const float onScreen = ValueOf(screenAxes[int(layer)], name);
    const float byKeys = layer == InputAxisLayer::VirtualAxes ? ValueOf(keyAxes, name) : 0;
    // The sign is kept: -1 by keys beats 0.4 on screen. On a tie the on-screen value wins.
    return std::abs(byKeys) > std::abs(onScreen) ? byKeys : onScreen;
}

}  // namespace nextstop
