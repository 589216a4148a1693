/*
 * Drives one bus through a set of manoeuvres on the practice ground and checks where it ends up,
 * how fast, how tilted and how much it slid. Each scenario is a free function that places the bus
 * with PutBus, works the keys, and lets TimeUntil or Largest run the game while a lambda measures.
 * The table kScenarios feeds them to a single parameterised test, which sets the car and its
 * upgrade level first, since PutBus builds the bus from that car. Keys stay down until released,
 * so a scenario's later steps depend on what the earlier ones left pressed.
 */
#include "core/data/GameDataExtensions.h"
#include "gameplay/bus/BusTest.h"
#include "gameplay/camera/SmoothFollow.h"
#include "level-times/Career.h"
#include "platform/physics/colliders/PrimitiveColliders.h"

// What every bus must do, new and fully upgraded. Run with --gtest_output=json to see the figures.
namespace nextstop {
namespace {

// Places on the practice ground.
const Vec3 kOnTheSlope{30, 2.85f, 40};
// A negative pitch lifts the nose, so a bus placed with it faces up the slope towards +z;
// HandbrakeHoldsOnTheSlope expects the matching tilt of 8 degrees.
const Vec3 kUphill{-8, 0, 0};
const Vec3 kOpenField{-400, 0, 0};
const Vec3 kCircleCentre{-45, 0, 50};
constexpr float kCircleRadius = 30;
constexpr float kWallZ = 620;

/// Notes a figure in the test's report, and hands it on.
double Figure(const char* name, double value) {
    // The report gets three decimals, but the caller gets the unrounded value back, so the limits
    // are checked at full precision. Recording a name twice in one test keeps the later value.
    testing::Test::RecordProperty(name, fmt::format("{:.3f}", value));
    return value;
}

/// Leaves the accelerator pressed.
double TimeToShareOfMaxSpeed(BusTest& t, float share) {
    t.Press("Up");
    // A bus that never gets there yields infinity after 40 seconds, which fails the callers' limit
    // of 35.
    return t.TimeUntil([&] { return t.bus->engine.speed >= share * t.bus->engine.maxspeed; }, 40);
}

void SettlesAndStandsStillUnderFullSteering(BusTest& t) {
    t.PutBus({0, 0.3f, 0});
    t.Step(2);
    const Vec3 settled = t.Position();
    EXPECT_NEAR(settled.y, 0, 0.02) << "the model stands on its wheels at this height";
    t.Press("Right");
    // Steering a standing bus must not make it creep or turn, so the peak speed over the ten
    // seconds counts and not just the final one.
    EXPECT_LT(t.Largest([&] { return t.Speed(); }, 10), 0.01);
    EXPECT_LT(glm::distance(t.Position(), settled), 0.005);
    EXPECT_NEAR(t.Yaw(), 0, 0.02);
}

void HandbrakeHoldsOnTheSlope(BusTest& t) {
    // The key goes down before the bus exists, so that the bus cannot roll during its first steps.
    t.Press("Space");
    t.PutBus(kOnTheSlope, kUphill);
    t.Step(2);
    const Vec3 parked = t.Position();
    t.Step(10);
    EXPECT_NEAR(t.Tilt(), 8, 1);
    EXPECT_LT(Figure("creep", glm::distance(t.Position(), parked)), 0.02);
}

void PullsAwayStraightWithoutHunting(BusTest& t) {
    t.PutBus();
    t.Step(1);
    int shifts = 0;
    bool wasChanging = false;
    double sixty = 0, eighty = 0;
    const double start = Clock::Now();
    t.Press("Up");
    const auto watch = [&] {
        // Counts only the moment a change begins; a change that lasts many frames adds one.
        shifts += t.bus->gearbox.changingGear && !wasChanging;
        wasChanging = t.bus->gearbox.changingGear;
        // Overwritten as long as the bus is below the share, so it ends as the last moment below
        // it. A dip during a gear change therefore moves the time later.
        if (t.bus->engine.speed < 0.6f * t.bus->engine.maxspeed) sixty = Clock::Now() - start;
        if (t.bus->engine.speed < 0.8f * t.bus->engine.maxspeed) eighty = Clock::Now() - start;
        // Also waits for a change under way to end, because currentGear takes its new value only
        // then and the count of shifts would be one ahead.
        return t.Position().z > 200 && t.bus->engine.speed > 0.8f * t.bus->engine.maxspeed && !wasChanging;
    };
    ASSERT_LT(t.TimeUntil(watch, 40), 40);
    EXPECT_LT(Figure("to60", sixty), 15);
    EXPECT_LT(Figure("to80", eighty), 35);
    // The bus starts in gear 0, so a shift down shows up as a mismatch: up, up, down, up makes 4
    // shifts but ends in gear 2.
    EXPECT_EQ(shifts, t.bus->gearbox.currentGear) << "every change is one gear up";
    EXPECT_LT(Figure("aside", std::abs(t.Position().x)), 0.5);
    EXPECT_LE(t.bus->engine.maxspeed, 70);
}

void BrakesAndThenReverses(BusTest& t) {
    t.PutBus();
    ASSERT_LT(TimeToShareOfMaxSpeed(t, 0.8f), 35);
    t.Release("Up");
    const Vec3 from = t.Position();
    t.Hold("Down", 5);
    EXPECT_LT(t.Speed(), 0.01) << "a brake that is still held does not reverse";
    EXPECT_LT(Figure("braking", glm::distance(t.Position(), from)), 35);
    EXPECT_NEAR(t.Yaw(), 0, 2);
    EXPECT_EQ(t.bus->gearbox.currentGear, 0);

    // Standing for a moment with the pedal released is what permits reversing; without this pause
    // the next press would only brake.
    t.Step(0.3);
    t.Press("Down");
    t.Step(1);
    EXPECT_LT(Figure("reverse", t.Speed()), 4.2) << "it backs away gently";
    EXPECT_LT(t.Largest([&] { return std::abs(t.bus->RearLeftWheelCollider->GroundHit()->forwardSlip); }, 3), 0.5);
    // BusEngine stops driving backwards at its speed of 30, which its own test gets from an input
    // of 10.
    EXPECT_NEAR(t.bus->ForwardSpeed(), -10, 0.5);
}

void ClimbsTheSlopeFromRest(BusTest& t) {
    t.PutBus(kOnTheSlope, kUphill);
    // The handbrake holds the bus while it settles, so the climb starts from rest and not from a
    // roll backwards.
    t.Hold("Space", 2);
    t.Press("Up");
    EXPECT_LT(Figure("climb", t.TimeUntil([&] { return t.Position().z > 90; }, 20)), 20);
}

void StaysUprightAtFullLock(BusTest& t) {
    t.PutBus(kOpenField);
    ASSERT_LT(TimeToShareOfMaxSpeed(t, 0.8f), 35);
    float tilt = 0, slide = 0;
    // The accelerator is still down from the run-up, so the bus swings from lock to lock under
    // power for four turns of 3 seconds.
    for (const char* key : {"Right", "Left", "Right", "Left"}) {
        t.Press(key);
        const auto watch = [&] {
            // The angle between where the bus moves and where it points. It is gathered on the
            // side, as Largest follows just the returned tilt.
            slide = std::max(slide, Angle(t.bus->Body().velocity, t.bus->transform().Forward()));
            return t.Tilt();
        };
        tilt = std::max(tilt, t.Largest(watch, 3));
        t.Release(key);
    }
    EXPECT_LT(Figure("tilt", tilt), 8);
    EXPECT_LT(Figure("slide", slide), 15) << "it must not spin";
    // Radius is speed over turning rate: 10 m/s at 0.5 rad/s would be 20 m. It is noted in the
    // report without a limit.
    Figure("radius", t.Speed() / std::abs(t.bus->Body().angularVelocity.y));
}

void KeepsToTheCircleByKeys(BusTest& t) {
    // Starts on the left edge of the circle heading along +z, so that steering right follows it
    // clockwise.
    t.PutBus(kCircleCentre - kRight * kCircleRadius);
    int frame = 0;
    const auto steer = [&] {
        const Vec3 ahead = t.Position() + t.bus->transform().Forward() * 10.0f;
        // A player's finger is not quicker than this.
        if (++frame % 6 == 0) {
            // Steers by a point 10 m ahead. For a bus on the line and along the tangent that point
            // lies sqrt(30² + 10²) = 31.6 m from the centre, just over the 31.5 threshold, so
            // Right is pressed; once the nose turns in, it is let go.
            t.Do("key", "Right", glm::distance(ahead, kCircleCentre) > kCircleRadius + 1.5f);
            t.Do("key", "Up", t.Speed() < 12);
        }
        return std::abs(glm::distance(t.Position(), kCircleCentre) - kCircleRadius);
    };
    EXPECT_LT(Figure("offLine", t.Largest(steer, 30)), 2);
    EXPECT_GT(Figure("cornering", t.Speed()), 10);
}

void RidesOverTheKerb(BusTest& t) {
    t.PutBus({5, 0, 0});
    t.Press("Up");
    EXPECT_LT(t.Largest([&] { return t.Tilt(); }, 12), 8);
    EXPECT_GT(t.Position().z, 70);
    EXPECT_NEAR(t.Yaw(), 0, 2);
}

void StopsAtTheWallAndOnTheGround(BusTest& t) {
    t.PutBus({0, 0, kWallZ - 20});
    // Converts the top speed from the engine's unit to m/s, so the bus meets the wall at full
    // speed without a run-up.
    t.bus->Body().velocity = kForward * t.bus->engine.maxspeed / ZuvCarControllerV2::kSpeedUnits;
    t.Press("Up");
    EXPECT_LT(t.Largest([&] { return t.Position().z; }, 5), kWallZ - 2.5);
    EXPECT_LT(t.Tilt(), 5);
    t.Release("Up");

    // A fresh bus is dropped from 20 m with no key down, and must come to rest on the surface
    // instead of sinking in or bouncing on.
    t.PutBus({0, 20, 0});
    t.Step(6);
    EXPECT_NEAR(t.Position().y, 0, 0.05);
}

void ScrapesAlongTheWallAndDrivesOn(BusTest& t) {
    // A heading of 65 degrees meets the wall 25 degrees off its line; 90 runs along it, which is
    // where the scrape should turn the bus.
    t.PutBus({-18, 0, kWallZ - 7}, {0, 65, 0});
    t.bus->Body().velocity = t.bus->transform().Forward() * 12.0f;
    t.Press("Up");
    EXPECT_LT(t.Largest([&] { return t.Tilt(); }, 2.5), 12);
    EXPECT_NEAR(t.Yaw(), 90, 15);
    EXPECT_GT(Figure("afterScrape", t.Speed()), 6);
}

void ScrapesAlongBoxesAndStopsInTheirCorner(BusTest& t) {
    const auto box = [&](Vec3 position, Vec3 size) {
        Object& wall = Object::Create("Wall");
        wall.transform().SetPosition(kOpenField + position);
        wall.Add<BoxCollider>().size = size;
    };
    // Twenty boxes end to end form a wall whose near face is at x = 6 from the start, with a seam
    // every 3 m that the bus must not catch on.
    for (int i = 0; i < 20; ++i) box({6.5f, 1, 3 * i}, {1, 2, 3});
    // The cross wall's front face is at z = 55, so the last limit of 52.5 keeps the bus's origin
    // 2.5 m short of it.
    box({0, 1, 55.05f}, {40, 2, 0.1f});
    t.PutBus(kOpenField, {0, 20, 0}).Body().velocity = AngleAxis(20, kUp) * kForward * 14.0f;
    t.Press("Up");
    t.Press("Right");
    EXPECT_LT(Figure("alongBoxes", t.TimeUntil([&] { return t.Position().z > 40; }, 8)), 5);
    EXPECT_LT(t.Largest([&] { return t.Position().z; }, 5), 52.5);
}

void CanBePlacedByShortTaps(BusTest& t) {
    t.PutBus();
    t.Step(1);
    for (const auto& [key, direction] : {std::pair("Up", 1), std::pair("Down", -1)}) {
        const float from = t.Position().z;
        t.Hold(key, 0.15);
        t.Step(2);
        // Multiplying by the direction makes a move the right way positive for both keys, so one
        // pair of limits serves both.
        const double moved = Figure(key, (t.Position().z - from) * direction);
        EXPECT_GT(moved, 0.01);
        EXPECT_LT(moved, 0.2);
    }
}

// A tap of a steering key at walking pace: the bus must answer while the key is down, not mostly after it is let go.
void TurnsWhileTheKeyIsHeld(BusTest& t) {
    t.PutBus(kOpenField);
    t.Step(1);
    t.Press("Up");
    ASSERT_LT(t.TimeUntil([&] { return t.Speed() >= 1.4f; }, 10), 10);
    t.Release("Up");
    const float before = t.Yaw();
    t.Hold("Right", 0.3);
    const float held = t.Yaw() - before;
    t.Step(2);
    const float whole = t.Yaw() - before;
    EXPECT_GT(whole, 1) << "degrees";
    // The share of the turn made before the key came up: 2 of 3 degrees would give 0.67.
    EXPECT_GE(Figure("tapWhileHeld", held / whole), 0.5);
}

void TakesOnePathAndASteadyCameraAtAnyFrameRate(BusTest& t) {
    auto& rig = Instantiate("Driving/FollowCamera").Require<SmoothFollow>();
    std::vector<Vec3> ends;
    for (const int rate : {60, 30, 144}) {
        rig.target = t.PutBus(kOpenField).object();
        // Snaps the camera behind the new bus, so that swinging over from the previous one does
        // not count as a jolt.
        rig.UpdateCamera(true);
        t.Step(1);
        Vec3 position = rig.transform().Position(), velocity;
        float jolt = 0;
        const auto run = [&](int seconds) {
            for (int frame = 0; frame < seconds * rate; ++frame) {
                t.game().StepFrame(1.0 / rate);
                const Vec3 moved = rig.transform().Position() - std::exchange(position, rig.transform().Position());
                // The change in the camera's velocity from one frame to the next. Distances are
                // multiplied by the rate to get m/s, so one limit fits all three rates.
                jolt = std::max(jolt, glm::distance(moved * float(rate), velocity));
                velocity = moved * float(rate);
            }
        };
        t.Press("Up");
        run(4);
        t.Press("Right");
        run(2);
        t.Release("Right");
        run(2);
        t.Release("Up");
        ends.push_back(t.Position());
        EXPECT_LT(jolt, 1) << "m/s between two frames, at " << rate << " a second";
    }
    // The run at 60 frames a second is the reference that the other two end points are compared
    // with.
    EXPECT_LT(Figure("at30", glm::distance(ends[1], ends[0])), 2);
    EXPECT_LT(Figure("at144", glm::distance(ends[2], ends[0])), 2);
}

// The name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits or underscores.
struct Scenario {
    const char* name;
    void (*run)(BusTest&);
};

const Scenario kScenarios[] = {
    {"Rest", SettlesAndStandsStillUnderFullSteering},
    {"Handbrake", HandbrakeHoldsOnTheSlope},
    {"PullAway", PullsAwayStraightWithoutHunting},
    {"Brake", BrakesAndThenReverses},
    {"Climb", ClimbsTheSlopeFromRest},
    {"FullLock", StaysUprightAtFullLock},
    {"Circle", KeepsToTheCircleByKeys},
    {"Kerb", RidesOverTheKerb},
    {"Wall", StopsAtTheWallAndOnTheGround},
    {"Scrape", ScrapesAlongTheWallAndDrivesOn},
    {"Corner", ScrapesAlongBoxesAndStopsInTheirCorner},
    {"Taps", CanBePlacedByShortTaps},
    {"SteeringTap", TurnsWhileTheKeyIsHeld},
    {"FrameRates", TakesOnePathAndASteadyCameraAtAnyFrameRate},
};

/// The scenario, the bus's number and its upgrade level.
using Case = std::tuple<Scenario, int, int>;

class Driving : public BusTest, public testing::WithParamInterface<Case> {};

TEST_P(Driving, Holds) {
    const auto& [scenario, number, level] = GetParam();
    car = fmt::format("car{}", number);
    GameDataExtensions::TryGetCustom<Car>(car)->nowLevel = level;
    scenario.run(*this);
}

// Range leaves out its end, hence the + 1: three buses give the numbers 1, 2 and 3. With 14
// scenarios and two levels, a bus gets 28 tests.
INSTANTIATE_TEST_SUITE_P(EveryBus, Driving,
                         testing::Combine(testing::ValuesIn(kScenarios),
                                          testing::Range(1, static_cast<int>(career::BusKeys().size()) + 1),
                                          testing::Values(0, 5)),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Builds names such as Rest_car1_level0, which a test filter can pick
                             // by scenario, bus or level.
                             return fmt::format("{}_car{}_level{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param), std::get<2>(info.param));
                         });

}  // namespace
}  // namespace nextstop
