#include "LevelTest.h"
#include "level-times/Career.h"
#include "platform/input/Input.h"
#include "playtest/autopilot/Novice.h"

namespace nextstop {
namespace {

class Novice : public LevelTest, public testing::WithParamInterface<int> {};

// A first-time player at the keyboard, in the first bus, with the ads and tips that a player meets, wins each level of
// the first map in at least four tries of five.
TEST_P(Novice, WinsMostTriesAtAFirstMapLevel) {
    const int level = GetParam();
    std::erase(options.settings, "ads.fill=none");
    std::vector<std::string> lost;
    for (const uint64_t seed : {1, 2, 3, 4, 5}) {
        options.seed = seed;
        Restart();
        career::Choose(level, {1});
        Do("load", "ingame");
        const Value outcome = Do("drive", 400, "novice");
        if (outcome != Value("won")) {
            lost.push_back(
                fmt::format("seed {}: {} ({}, {:.0f} s left)", seed, outcome.AsText(), rule().failStr, rule().time));
        }
    }
    EXPECT_LE(lost.size(), 1) << fmt::format("{}", fmt::join(lost, "; "));
}

INSTANTIATE_TEST_SUITE_P(FirstMap, Novice, testing::Range(1, 11),
                         [](const auto& info) { return fmt::format("level{}", info.param); });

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
