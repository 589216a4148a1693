#pragma once

#include <string>
#include <variant>

#include "platform/math/Math.h"

namespace nextstop {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse as finger 0, in pixels from the lower left. The mouse also moves while it is up.
struct TouchEvent {
    TouchPhase phase;
    Vec2 position;
    int finger = 0;
};

/// A key by its SDL name: "Up", "Space", "Escape", "W".
struct KeyEvent {
    std::string name;
    bool down;
    /// Sent again because the key is held.
    bool repeat = false;
};

struct TypingEvent {
    std::string text;
};

/// Notches of the mouse wheel; y is positive away from the player.
struct WheelEvent {
    Vec2 notches;
};

/// In g, along the screen's axes: x is positive when its right edge is lowered.
struct TiltEvent {
    Vec3 acceleration;
};

struct FocusEvent {
    bool focused;
};

struct PauseEvent {
    bool paused;
};

struct QuitEvent {};

using DeviceEvent =
    std::variant<TouchEvent, KeyEvent, TypingEvent, WheelEvent, TiltEvent, FocusEvent, PauseEvent, QuitEvent>;

}  // namespace nextstop
