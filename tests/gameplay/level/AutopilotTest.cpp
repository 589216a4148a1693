#include "LevelTest.h"
#include "gameplay/guide/MissionArrow.h"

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
        const int pay = stars * rule().nowLevelData()->money + 10 * rule().totalGood;
        EXPECT_GE(stars, 2);
        Step(3.5);
        Do("tap", "CarParkGameRule.OnNextLevel");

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
    Do("key", "Left", false);
    Step(25);
    EXPECT_TRUE(Shows("VEHICLE CRASHED!"));
}

class Autopilot : public LevelTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Autopilot, FetchesEveryoneWithoutAScratch) {
    const auto [level, car] = GetParam();
    AllowErrors("level41");
    Player().nowlevel = level;
    Player().nowcar = fmt::format("car{}", car);
    Do("load", "ingame");
    StepFrames();
    const Bumper& bumper = bus().object().Add<Bumper>();
    const Ref<MissionArrow> arrow = The<MissionArrow>();
    rule().time = 300;

    while (!rule().isComplete) {
        ASSERT_TRUE(arrow) << "the arrow leads all the way";
        ASSERT_NE(Do("drive", 0.5), Value("failed"));
        ASSERT_GT(bus().ForwardSpeed(), -0.5f) << "it had to back up";
    }
    EXPECT_EQ(rule().nowGoods, rule().totalGood);
    EXPECT_THAT(bumper.hits, testing::IsEmpty());
}
// The longest bus on the last level of each map. After a change to tiles, buses or physics, run them all:
//     nextstop-tests --gtest_also_run_disabled_tests --gtest_filter='*Everywhere/*'
INSTANTIATE_TEST_SUITE_P(Hardest, Autopilot, testing::Combine(testing::Values(10, 20, 30, 40), testing::Values(6)));
INSTANTIATE_TEST_SUITE_P(DISABLED_Everywhere, Autopilot, testing::Combine(testing::Range(1, 41), testing::Range(1, 7)));

}  // namespace
}  // namespace nextstop
