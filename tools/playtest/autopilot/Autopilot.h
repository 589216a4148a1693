#pragma once

#include "gameplay/bus/ZuvCarControllerV2.h"
#include "playtest/autopilot/Route.h"

namespace nextstop::playtest {

/// What a driver does with hands and feet.
struct Controls {
    float throttle = 0;  ///< -1..1; below zero it brakes, and then reverses
    float steering = 0;  ///< -1..1; positive is right
    bool handbrake = false;
};

/// Drives a bus along the level's route and stops it in every bay. It only looks and decides: it changes nothing.
class Autopilot {
public:
    explicit Autopilot(ZuvCarControllerV2& bus);

    bool Drives(const ZuvCarControllerV2& bus) const { return bus_ == &bus; }
    /// Once a frame.
    Controls Decide();

private:
    void FindPlace();
    /// The first bay that is neither done nor left behind, or null.
    const Route::Stop* NextStop() const;
    float Steering() const;
    Controls Reverse() const;
    Controls Pedals(float wantedSpeed) const;
    /// Whether the bus has stood for a while against something, or across a bay's line.
    bool IsStuck(float wantedSpeed);

    // Each gives the highest speed that its concern allows now. m/s.
    float SpeedForBends() const;
    float SpeedForStop() const;
    float SpeedForTraffic() const;

    Ref<ZuvCarControllerV2> bus_;
    Route route_;
    std::vector<Ref<RigidBody>> traffic_;
    float place_ = 0;  ///< of the bus's centre on the route
    float stuckFor_ = 0;
    float reverseFor_ = 0;  ///< seconds still to back up
};

}  // namespace nextstop::playtest
