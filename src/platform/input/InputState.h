#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/input/Input.h"

namespace nextstop {

/// Folds the device's events into what `Input` answers. The canvas and the GUI also read the events in their order.
struct InputState {
    using Names = std::set<std::string, std::less<>>;
    using AxisValues = std::map<std::string, float, std::less<>>;

    /// Forgets what held only for the last frame.
    void BeginFrame();
    void Take(const DeviceEvent& event);
    /// Moves the keys' axes along, once the frame's events are in.
    void RampKeyAxes(float seconds);

    void CancelTouches();
    void ZeroScreenAxes();
    void ReleaseKeys();

    float Axis(std::string_view name, InputAxisLayer layer) const;

    std::vector<DeviceEvent> events;
    std::vector<Touch> touches;
    Vec2 pointerPosition{-1};
    Vec2 wheel{0};
    Vec3 acceleration{0};
    Names heldKeys, pressedKeys, releasedKeys;
    AxisValues keyAxes;
    /// By layer.
    AxisValues screenAxes[2];
    /// The axes that counted as held buttons as the last frame ended.
    Names heldButtons;
};

}  // namespace nextstop
