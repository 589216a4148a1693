#pragma once

#include <boost/describe/enum.hpp>
#include <span>
#include <string_view>

#include "platform/input/DeviceEvent.h"

namespace nextstop {

/// Two sets of named axes that know nothing of each other. The keys feed only `VirtualAxes`.
BOOST_DEFINE_ENUM_CLASS(InputAxisLayer, VirtualAxes, TouchAxes)

/// A finger on the screen, or one that left it in this frame. Pixels from the lower left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement in this frame.
    Vec2 delta{0};
};

/// What the player is doing in this frame.
namespace Input {

/// Keys go by their SDL names: "Up", "Space", "Escape", "W".
bool Key(std::string_view name);
bool KeyDown(std::string_view name);
bool KeyUp(std::string_view name);
/// The back key, or Escape, went down in this frame.
bool BackPressed();

/// The mouse is finger 0 while its button is down.
std::span<const Touch> Touches();
/// A finger, or the mouse, went down in this frame, even if it has lifted again.
bool PointerPressed();
/// Where the mouse is, or where a finger last was.
Vec2 PointerPosition();
/// Notches of the mouse wheel in this frame; y is positive away from the player.
Vec2 Wheel();
/// In g; x is positive when the screen's right edge is lowered.
Vec3 Acceleration();

/// Whichever of the axis's key value and on-screen value is larger in size; 0 for an unknown axis.
/// Arrows and WASD feed "Horizontal" and "Vertical", and Space feeds "Jump"; InputState.cpp lists the rest.
float Axis(std::string_view name, InputAxisLayer layer = InputAxisLayer::VirtualAxes);
/// Sets the on-screen value, creating the axis. It holds until the next write, pause, loss of focus or scene load.
void SetAxis(std::string_view name, float value, InputAxisLayer layer = InputAxisLayer::VirtualAxes);
bool HasAxis(std::string_view name, InputAxisLayer layer = InputAxisLayer::VirtualAxes);
/// Whether any key feeds it.
bool IsKeyAxis(std::string_view name);
void RemoveAxis(std::string_view name, InputAxisLayer layer = InputAxisLayer::VirtualAxes);

/// An axis read as a button, which is held while the axis is beyond half way.
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);

}  // namespace Input
}  // namespace nextstop
