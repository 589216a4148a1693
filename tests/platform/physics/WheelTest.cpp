#include "platform/physics/wheel/Wheel.h"

#include <gtest/gtest.h>

namespace nextstop {
namespace {

/// What the ground carries, at rest, with the hub `extension` below its mount.
float LoadAt(float extension) {
    const WheelSettings settings;
    const BodyMotion body{.inverseMass = 1.0f / 1000};
    Wheel wheel;
    wheel.Begin(settings, WheelContact{.normal = kUp, .axle = kRight, .extension = extension}, body, 0.02f);
    return wheel.Load();
}

TEST(WheelTest, TheSpringPushesLinearlyUntilTheBumpStopTakesOverMuchHarder) {
    const WheelSettings settings;
    const float spring = settings.suspensionSpring.spring;
    EXPECT_FLOAT_EQ(LoadAt(settings.suspensionDistance), 0);
    EXPECT_NEAR(LoadAt(0.1f) - LoadAt(0.2f), spring * 0.1f, 1);
    // Past the mount, the stop must hold the body off the axle: many springs' worth for each centimetre.
    const float pastStop = (LoadAt(-0.02f) - LoadAt(0)) / 0.02f;
    EXPECT_GT(pastStop, 4 * spring);
}

}  // namespace
}  // namespace nextstop
