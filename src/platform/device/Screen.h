#pragma once

#include <boost/describe/enum.hpp>

#include "platform/math/Math.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                        AutoRotation)

/// The ways the screen may turn by itself.
struct Rotations {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

namespace Screen {

/// In pixels.
Vec2 Size();

/// Which way up the screen is now; never Unknown or AutoRotation. A window is portrait when it is not wider than high.
ScreenOrientation Orientation();
/// Turns the screen, and so a window, to that side; AutoRotation leaves it as it stands.
void SetOrientation(ScreenOrientation orientation);
Rotations& AllowedRotations();
/// Which way up the player holds the device, by its tilt; Unknown when it lies flat or has no sensor.
ScreenOrientation HeldOrientation();

constexpr int kNeverSleep = -1;
constexpr int kSystemSleep = -2;
int SleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace Screen
}  // namespace nextstop
