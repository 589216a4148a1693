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

/// How boldly a driver takes bends and stops. m/s^2, and m/s.
struct Style {
    float cornering = 4.3f;  ///< a bus could do about twice as much
    float braking = 4.3f;
    float topSpeed = 100;
    float lookAhead = 0.45f;  ///< s of travel, beyond 3 m
    float lineUp = 0;         ///< bus lengths of straight into a bay, before the stop, when that is longer than 12 m
};

/// What a driver makes of the road at one moment: all of it can be seen on the screen.
struct Sight {
    double at = 0;              ///< real seconds
    float speed = 0;            ///< m/s, forwards
    float steering = 0;         ///< what would keep to the route, -1..1
    float backingSteering = 0;  ///< what swings the nose towards the route while backing up
    float wantedSpeed = 0;      ///< m/s
    float toStop = INFINITY;    ///< m along the route to the next bay that is still to do; below zero, it is behind
    float parked = 0;           ///< s held in that bay, as its bar shows
    /// The bus over that bay's lines, as anyone can see: x is 1 for the right one and -1 for the left, y 1 for the
    /// front and -1 for the back.
    Vec2 overLine{0};
    /// m to spare between the bus and that bay's lines, either side (x) and at either end (y), with the bus square in
    /// its middle.
    Vec2 room{INFINITY};
    bool canControl = true;  ///< false while a passenger boards, and once the level is over
};

/// m across and along, of the part of the bus that a bay's lines must keep clear of.
Vec2 Footprint(const ZuvCarControllerV2& bus);

/// Drives a bus along the level's route and stops it in every bay. It only looks and decides: it changes nothing.
class Autopilot {
public:
    explicit Autopilot(ZuvCarControllerV2& bus, Style style = {});

    bool Drives(const ZuvCarControllerV2& bus) const { return bus_ == &bus; }
    /// Once a frame.
    Controls Decide();
    /// Once a frame, for a driver who decides for itself, and who takes the middle of the lane to be `aside` metres to
    /// the right of where it is.
    Sight Look(float aside = 0);

private:
    void FindPlace();
    /// The first bay that is neither done nor left behind, or null.
    const Route::Stop* NextStop() const;
    float Steering(float aside = 0) const;
    Controls Reverse() const;
    Controls Pedals(float wantedSpeed) const;
    /// Whether the bus has stood for a while against something, or across a bay's line.
    bool IsStuck(float wantedSpeed);

    // Each gives the highest speed that its concern allows now. m/s.
    float SpeedForBends() const;
    float SpeedForStop() const;
    float SpeedForTraffic() const;

    Ref<ZuvCarControllerV2> bus_;
    Style style_;
    Vec2 halfFootprint_;  ///< m, across and along
    Route route_;
    std::vector<Ref<RigidBody>> traffic_;
    float place_ = 0;  ///< of the bus's centre on the route
    float stuckFor_ = 0;
    float reverseFor_ = 0;  ///< seconds still to back up
};

}  // namespace nextstop::playtest
