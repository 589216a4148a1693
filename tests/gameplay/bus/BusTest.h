#pragma once

#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {

/// A bus on the practice ground, driven by the keys.
class BusTest : public GameTest {
public:
    using GameTest::Do;
    using GameTest::game;
    using GameTest::Step;

    BusTest() { Instantiate("Driving/PracticeGround"); }

    /// Takes the place of the bus before it, if any.
    ZuvCarControllerV2& PutBus(Vec3 position = {}, Vec3 angles = {}) {
        if (bus) DestroyNow(bus->object());
        bus = Instantiate(GetTemplate("Bus/" + car), position, FromEuler(angles)).Require<ZuvCarControllerV2>();
        return *bus;
    }

    void Press(const char* key) { Do("key", key, true); }
    void Release(const char* key) { Do("key", key, false); }
    void Hold(const char* key, double seconds) {
        Press(key);
        Step(seconds);
        Release(key);
    }
    /// Runs until `done` holds, and gives the seconds that took; infinity when `most` were not enough.
    double TimeUntil(const std::function<bool()>& done, double most) {
        const double start = Clock::Real();
        return game().StepUntil(done, most) ? Clock::Real() - start : INFINITY;
    }
    /// Runs for that long, and gives the largest value that `measure` took.
    float Largest(const std::function<float()>& measure, double seconds) {
        float largest = 0;
        TimeUntil([&] { return largest = std::max(largest, measure()), false; }, seconds);
        return largest;
    }

    Vec3 Position() const { return bus->transform().Position(); }
    float Yaw() const { return DeltaAngle(0, bus->transform().Angles().y); }
    float Tilt() const { return Angle(bus->transform().Up(), kUp); }
    /// m/s
    float Speed() const { return glm::length(bus->Body().velocity); }

    std::string car = "car1";
    Ref<ZuvCarControllerV2> bus;
};

}  // namespace nextstop
