/*
 * Checks the engine's arithmetic on bare BusEngine objects, with no scene or physics. Move takes
 * in how the bus travels and yields speed and acceleration; Turn takes the pedal, gear and rear
 * wheel speeds, and settles the revs and the permission to reverse. Drive then turns that state
 * into torque for the two wheels of an axle.
 */
#include <gmock/gmock.h>

#include "gameplay/bus/parts/BusEngine.h"

namespace nextstop {
namespace {

TEST(BusEngine, CountsSpeedInItsOwnUnitAndRevsWithTheRearWheelsAndTheGear) {
    BusEngine engine;
    engine.Move(10, 8, 0.02f);
    // Speed is three times the first argument, 10 * 3 = 30. Acceleration compares the second one
    // with the call before: (9 - 8) / 0.02 = 50.
    engine.Move(10, 9, 0.02f);
    EXPECT_EQ(engine.speed, 30);
    EXPECT_FLOAT_EQ(engine.acceleration, 50);

    const std::tuple<float, float, int, float> cases[] = {
        {0, 0, 0, 1000},        // idling
        {150, 150, 0, 4000},    // 1000 + 10 * 300
        {150, 150, 1, 2000},    // the same, over two
        {-150, -150, 0, 4000},  // backwards
        {600, 600, 0, 6000},    // at the limit
        {10, 10, 3, 1000},      // never below idle
    };
    for (const auto& [left, right, gear, rpm] : cases) {
        // Revs are 1000 + 10 * (left + right) without sign, divided by gear + 1, then held between
        // 1000 and 6000. The last row gives 1200 / 4 = 300 and is raised to 1000.
        engine.Turn({.gear = gear, .rearLeftRpm = left, .rearRightRpm = right});
        EXPECT_EQ(engine.EngineRPM, rpm) << left << " in gear " << gear;
    }
}

TEST(BusEngine, TheBrakeReversesOnlyAfterTheBusHasStoodWithItReleased) {
    BusEngine engine;
    const auto step = [&](float velocity, float pedal) {
        engine.Move(std::abs(velocity), velocity, 0.02f);
        engine.Turn({.motorInput = pedal, .rearLeftRpm = velocity * 30});
    };
    step(10, -1);
    EXPECT_FALSE(engine.canGoReverseNow);
    step(0, -1);
    EXPECT_FALSE(engine.reversing) << "still braking from the run";
    // One step at rest with the pedal released grants the permission that the same stop with the
    // brake held did not.
    step(0, 0);
    EXPECT_TRUE(engine.canGoReverseNow);
    step(0, -1);
    EXPECT_TRUE(engine.reversing);
    step(-3, -1);
    EXPECT_TRUE(engine.reversing) << "backing up keeps the permission";

    // With autoReverse the permission comes at once, even at 10 forwards.
    BusEngine always;
    always.autoReverse = true;
    always.Move(10, 10, 0.02f);
    always.Turn({.motorInput = -1});
    EXPECT_TRUE(always.canGoReverseNow);
}

TEST(BusEngine, DrivesAnAxleWithinItsLimits) {
    struct Case {
        const char* what;
        float speed;
        bool reversing;
        BusEngine::Axle axle;
        BusEngine::Torques torques;
    };
    // Full torque is 2500 a wheel, scaled by pedal, boost, gear share and side: 2500 * 1.25 * 0.5
    // = 1562.5. The forward limit still pulls at exactly 180, while the reverse limit already cuts
    // out at exactly 30.
    const Case cases[] = {
        {"full throttle in first", 10, false, {.motorInput = 1}, {2500, 2500}},
        {"boost and gear share",
         10,
         false,
         {.motorInput = 1, .boostInput = 1.25f, .gearShare = 0.5f},
         {1562.5f, 1562.5f}},
        {"the differential holds back one side", 10, false, {.motorInput = 0.8f, .leftRatio = 0.5f}, {1000, 2000}},
        {"a share above one is clamped", 10, false, {.motorInput = 1, .rightRatio = 2}, {2500, 2500}},
        {"the brake gives no torque forwards", 10, false, {.motorInput = -0.5f}, {0, 0}},
        {"at top speed it still pulls", 180, false, {.motorInput = 1}, {2500, 2500}},
        {"above top speed nothing", 180.1f, false, {.motorInput = 1}, {0, 0}},
        {"a runaway wheel takes all", 10, false, {.leftRpm = -3001, .motorInput = 1}, {0, 0}},
        {"reverse", 29, true, {.motorInput = -0.3f}, {-750, -750}},
        {"no faster backwards", 30, true, {.motorInput = -0.3f}, {0, 0}},
        {"nor with a runaway wheel", 10, true, {.rightRpm = 3000, .motorInput = -1}, {0, 0}},
    };
    for (const Case& c : cases) {
        BusEngine engine;
        engine.speed = c.speed;
        engine.reversing = c.reversing;
        EXPECT_EQ(engine.Drive(c.axle), c.torques) << c.what;
    }
}

}  // namespace
}  // namespace nextstop
