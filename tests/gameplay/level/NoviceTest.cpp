#include "LevelTest.h"
#include "level-times/Career.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "playtest/autopilot/Novice.h"

namespace nextstop {
namespace {

struct Try {
    int level;
    career::Bus bus;
};

/// Every level of the first map, as the game database has them, in every bus.
std::vector<Try> Tries() {
    const int buses = static_cast<int>(career::BusKeys().size());
    std::vector<Try> tries;
    for (int level = 1;; ++level) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers make a run several times slower: there each level is driven in one bus, the buses in turn.
        tries.push_back({level, {(level - 1) % buses + 1}});
#else
        for (int bus = 1; bus <= buses; ++bus) tries.push_back({level, {bus}});
#endif
        if (career::EndsItsMap(level)) return tries;
    }
}

class Novice : public LevelTest, public testing::WithParamInterface<Try> {};

// A first-time player at the keyboard, with the ads and tips that a player meets, wins each level of the first map in
// at least four tries of five, whichever bus they bought.
TEST_P(Novice, WinsMostTriesAtAFirstMapLevel) {
    const Try& trial = GetParam();
    std::erase(options.settings, "ads.fill=none");
    std::vector<std::string> lost;
    for (const uint64_t seed : {1, 2, 3, 4, 5}) {
        options.seed = seed;
        Restart();
        career::Choose(trial.level, trial.bus);
        Do("load", "ingame");
        const Value outcome = Do("drive", 400, "novice");
        if (outcome != Value("won")) {
            lost.push_back(
                fmt::format("seed {}: {} ({}, {:.0f} s left)", seed, outcome.AsText(), rule().failStr, rule().time));
        }
    }
    EXPECT_LE(lost.size(), 1) << fmt::format("{}", fmt::join(lost, "; "));
}

INSTANTIATE_TEST_SUITE_P(FirstMap, Novice, testing::ValuesIn(Tries()), [](const auto& info) {
    return fmt::format("level{}_{}", info.param.level, info.param.bus.Key());
});

// Standing in a bay across its line, a little past the stop, where it neither wants to move on nor sees the bar fill,
// it backs out and comes in again straighter.
TEST_F(LevelTest, TheNoviceBacksOutOfABayItStandsAskewInAndParks) {
    Play(2, "car6");
    const ParkArea& first =
        *std::ranges::min(FindAll<ParkArea>(), {}, [](const ParkArea* bay) { return bay->transform().Position().z; });
    bus().transform().SetPose(first.transform().PointToWorld({0, 0, 1}), FromEuler({0, 12, 0}));
    bus().Body().velocity = {};
    Step(1);
    ASSERT_GT(first.Sides[0]->hitCount + first.Sides[1]->hitCount, 0) << "the bus stands across a side line";
    ASSERT_FALSE(first.succeed);
    Do("drive", 60, "novice");
    EXPECT_TRUE(first.succeed);
}

// It judges a bay by its painted lines and by the part of its own bus that must keep clear of them.
TEST_F(LevelTest, TheNoviceSeesHowMuchRoomABayLeavesItsBus) {
    for (const auto& [car, room] :
         {std::pair{"car1", Vec2(2.3f - 0.95f, 9 - 2.8f)}, {"car6", {2.3f - 1.175f, 9 - 5.8f}}}) {
        Play(2, car);
        playtest::Autopilot pilot(bus());
        const Vec2 seen = pilot.Look().room;
        EXPECT_NEAR(seen.x, room.x, 1e-3f) << car;
        EXPECT_NEAR(seen.y, room.y, 1e-3f) << car;
    }
}

// Its hands are a person's: whole presses of five keys, none shorter than a tenth of a second.
TEST_F(LevelTest, TheNoviceRepeatsFromASeedAndPressesKeysAsAPersonWould) {
    std::vector<float> left;
    for (int run = 0; run < 2; ++run) {
        options.seed = 7;
        Restart();
        career::Choose(1, {1});
        Do("load", "ingame");
        std::map<std::string, double> downSince;
        double shortest = INFINITY;
        const auto frame = game().runFrame;
        game().runFrame = [&](double seconds) {
            frame(seconds);
            for (const char* key : {"Left", "Right", "Up", "Down", "Space"}) {
                if (Input::KeyDown(key)) downSince[key] = Clock::Real();
                if (Input::KeyUp(key)) shortest = std::min(shortest, Clock::Real() - downSince[key]);
            }
        };
        ASSERT_EQ(Do("drive", 400, "novice"), Value("won"));
        game().runFrame = frame;
        left.push_back(rule().time);
        EXPECT_GE(shortest, 0.1 - playtest::Driver::kFrame / 2);
    }
    EXPECT_EQ(left[0], left[1]);
    EXPECT_THROW(Do("drive", 1, "expert"), DataError);
}

// Cut into short drives, it is still one person: its mind is made up no more often, for the keys it lifted at each end.
TEST_F(LevelTest, TheNoviceThinksNoFasterInShortDrives) {
    career::Choose(1, {1});
    Do("load", "ingame");
    double lastPress = -INFINITY, shortestGap = INFINITY;
    const auto frame = game().runFrame;
    game().runFrame = [&](double seconds) {
        frame(seconds);
        const bool pressed = std::ranges::any_of(std::array{"Left", "Right", "Up", "Down", "Space"}, Input::KeyDown);
        if (!pressed) return;
        shortestGap = std::min(shortestGap, Clock::Real() - lastPress);
        lastPress = Clock::Real();
    };
    for (int drive = 0; drive < 200; ++drive) Do("drive", 0.05, "novice");
    game().runFrame = frame;
    ASSERT_TRUE(std::isfinite(lastPress)) << "it pressed no key";
    EXPECT_GE(shortestGap, playtest::Novice::kLeastThought - playtest::Driver::kFrame / 2) << "s between two presses";
}

}  // namespace
}  // namespace nextstop
