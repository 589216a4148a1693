/*
 * Drives real levels with the autopilot and checks that they can be won cleanly, in time and with
 * enough stars. Trips builds the list of level, bus and least stars that the parameterized test
 * runs through, and Bumper, added to the bus, gathers its collisions on the way. Two plain tests
 * cover the first levels played in sequence through the menus, with a restart after each, and a
 * deliberate swerve off the road.
 */
#include "LevelTest.h"
#include "gameplay/guide/MissionArrow.h"
#include "level-times/Career.h"

namespace nextstop {
namespace {

/// Notes what the bus on its object runs into.
struct Bumper : Component, CollisionListener {
    static void Describe(Description<Bumper>&) {}

    std::vector<std::string> hits;

    void OnCollisionEnter(const Collision& collision) override {
        hits.push_back(
            fmt::format("{} at {:.0f} m/s", collision.other->object().Path(), glm::length(collision.relativeVelocity)));
    }
};

TEST_F(LevelTest, TheFirstThreeLevelsAreWonInTurnAndTheProgressSurvivesARestart) {
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(Main::Sington().GetNowLevelData(level)->isunlcok);
        ASSERT_EQ(Player().nowlevel, level);
        const int before = Player().money;
        Do("load", "ingame");
        ASSERT_EQ(Do("drive", 300), Value("won"));
        EXPECT_EQ(rule().nowGoods, rule().totalGood);
        const int stars = rule().nowLevelData()->nowStars;
        // A first win pays for all its stars: 2 stars at 50 each with 3 passengers would give 2 *
        // 50 + 10 * 3 = 130.
        const int pay = stars * rule().nowLevelData()->money + 10 * rule().totalGood;
        EXPECT_GE(stars, 2);
        Step(3.5);
        Do("drive", 2);  // The third win asks for a rating.
        Step(0.5);
        Do("tap", "CarParkGameRule.OnNextLevel");

        // What is checked next has to come from the saved progress, and so does the level that the
        // next round starts on.
        Restart();
        EXPECT_EQ(Main::Sington().GetNowLevelData(level)->nowStars, stars);
        EXPECT_EQ(Player().money, before + pay);
    }
}

TEST_F(LevelTest, LeavingTheRoadOfARealLevelIsACrash) {
    Player().nowlevel = 2;
    Do("load", "ingame");
    Do("drive", 6);
    Do("key", "Up", true);
    Do("key", "Left", true);
    Step(1.5);
    // Up stays held, so the bus keeps its new heading and drives on off the road.
    Do("key", "Left", false);
    Step(25);
    EXPECT_TRUE(Shows("VEHICLE CRASHED!"));
}

struct Trip {
    int level;
    career::Bus bus;
    int leastStars;
};

std::vector<Trip> Trips() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers make a trip many times slower. These pass through each map, and both ways of dressing wheels.
    constexpr int kBuses[] = {1, 2, 5, 6};
    std::vector<Trip> trips;
    // The size of the list before each addition picks the bus, so the maps get buses 1, 2, 5, 6
    // and then 1 again.
    for (const int level : career::FirstLevelsOfMaps()) trips.push_back({level, {kBuses[trips.size() % 4]}, 3});
    return trips;
#else
    std::vector<Trip> trips;
    for (int level = 1; level <= career::LevelCount(); ++level) {
        const career::Bus expected = career::ExpectedBus(level);
        trips.push_back({level, expected, 3});
        for (int number = 1; number <= (career::EndsItsMap(level) ? static_cast<int>(career::BusKeys().size()) : 1);
             ++number) {
            // Skips the trip just added above. If bus 3 without upgrades is expected in the middle
            // of a map, the level gets bus 3 for three stars and bus 1 for two; an expected bus
            // with upgrades is also tried without them where its number comes up.
            if (number != expected.number || expected.upgrades > 0) trips.push_back({level, {number}, 2});
        }
    }
    return trips;
#endif
}

class Autopilot : public LevelTest, public testing::WithParamInterface<Trip> {};

// Every level in the first bus and in the bus that a player can afford by then; each map's last in every bus.
TEST_P(Autopilot, FetchesEveryoneInTimeWithoutAScratch) {
    const Trip& trip = GetParam();
    // Asking for the next level is how the game finds that there is none.
    if (trip.level == career::LevelCount()) AllowErrors(fmt::format("level{}", career::LevelCount() + 1));
    career::Choose(trip.level, trip.bus);
    Do("load", "ingame");
    StepFrames();
    const Bumper& bumper = bus().object().Add<Bumper>();
    const Ref<MissionArrow> arrow = The<MissionArrow>();

    // Half-second slices let the speed be sampled on the way; a single long drive would show only
    // how it ended.
    while (!rule().isComplete) {
        ASSERT_TRUE(arrow) << "the arrow leads all the way";
        ASSERT_NE(Do("drive", 0.5), Value("failed")) << rule().failStr;
        ASSERT_GT(bus().ForwardSpeed(), -0.5f) << "it had to back up";
    }
    // Read before the final drive, so contacts during the win sequence do not count.
    EXPECT_THAT(bumper.hits, testing::IsEmpty());
    ASSERT_EQ(Do("drive", 30), Value("won"));
    EXPECT_EQ(rule().nowGoods, rule().totalGood);
    const int stars = rule().nowLevelData()->nowStars;
    EXPECT_GE(stars, trip.leastStars) << rule().time << " s were left; build/level-times makes new thresholds";
    if (trip.level == career::LevelCount() && trip.bus.number == 1) {
        // Together with the lower bound above, a trip that asks for two stars must end with
        // exactly two here.
        EXPECT_LT(stars, 3) << "by now a better bus must be worth having";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Autopilot, testing::ValuesIn(Trips()), [](const auto& info) {
    return fmt::format("level{}_{}_upgrades{}", info.param.level, info.param.bus.Key(), info.param.bus.upgrades);
});

}  // namespace
}  // namespace nextstop
