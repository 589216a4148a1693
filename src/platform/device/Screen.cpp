#include "platform/device/Screen.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace nextstop::Screen {
namespace {

using enum ScreenOrientation;

struct Settings {
    bool upsideDown = false;
    Rotations allowed;
    int sleepTimeout = kSystemSleep;
};

/// Below this pull along the screen, in g, the device counts as lying flat.
constexpr float kLeastTilt = 0.5f;

bool IsLandscape() {
    return Size().x > Size().y;
}

}  // namespace

Vec2 Size() {
    return State<Device>().GetDisplay().Size();
}

ScreenOrientation Orientation() {
    if (State<Settings>().upsideDown) return IsLandscape() ? LandscapeRight : PortraitUpsideDown;
    return IsLandscape() ? LandscapeLeft : Portrait;
}

void SetOrientation(ScreenOrientation orientation) {
    if (orientation == Unknown || orientation == AutoRotation) return;
    State<Settings>().upsideDown = orientation == LandscapeRight || orientation == PortraitUpsideDown;
    const bool landscape = orientation == LandscapeLeft || orientation == LandscapeRight;
    if (landscape != IsLandscape()) State<Device>().GetDisplay().Resize(Pixels(Size().y, Size().x));
}

Rotations& AllowedRotations() {
    return State<Settings>().allowed;
}

ScreenOrientation HeldOrientation() {
    const Vec2 pull = Input::Acceleration();
    if (glm::length(pull) < kLeastTilt) return Unknown;
    // Each is a quarter turn to the left of the one before; the pull says how many the device is from its screen.
    constexpr ScreenOrientation kTurns[] = {Portrait, LandscapeLeft, PortraitUpsideDown, LandscapeRight};
    const int quarters = std::abs(pull.x) > std::abs(pull.y) ? (pull.x < 0 ? 1 : 3) : (pull.y < 0 ? 0 : 2);
    return kTurns[(std::ranges::find(kTurns, Orientation()) - kTurns + quarters) % 4];
}

int SleepTimeout() {
    return State<Settings>().sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    State<Settings>().sleepTimeout = timeout;
    State<Device>().GetDisplay().KeepAwake(timeout == kNeverSleep);
}

}  // namespace nextstop::Screen
