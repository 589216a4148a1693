/*
 * Checks when the game asks for a rating and what each answer does. Win reports won levels through
 * CompleteLevel and says whether a MessageBox came up, while the counter continued shows that each
 * win goes on once, either directly or after the prompt is answered.
 */
#include "services/ServicesTest.h"
#include "services/rating/RatemeLevelHandler.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

constexpr char kQuestion[] = "Are you enjoying Next Stop ?";
constexpr char kStorePage[] = "https://store.example/store/apps/details?id=example.nextstop.bus";

class RatingTest : public ServicesTest {
protected:
    /// Reports the levels, and says whether the last one brought the prompt.
    bool Win(std::initializer_list<int> levels) {
        for (int level : levels)
            RatemeLevelHandler::Instance().CompleteLevel(std::to_string(level), [this] { ++continued; });
        Step(0.5);
        return Find<MessageBox>() != nullptr;
    }

    int continued = 0;
};

TEST_F(RatingTest, TheThirdWonLevelAsksAndTheWinScreenThenGoesOn) {
    for (int level = 2; level <= 4; ++level) {
        Player().nowlevel = level;
        Open("ingame");
        Do("post", "MissionComplete");
        Step(2.2);
        Tap("SampleAd.Close");
        Step(4);
        ASSERT_EQ(Shows(kQuestion), level == 4);
    }
    EXPECT_ANY_THROW(Do("tap", "CarParkGameRule.OnNextLevel"));
    Tap("Yes");
    Tap("Rate4");
    EXPECT_THAT(Take("opened"), ElementsAre(kStorePage));
    EXPECT_EQ(Do("pref", "ratemeDisabled"), Value(1));
    Tap("CarParkGameRule.OnNextLevel");
    AwaitScene("Garage");
    EXPECT_THAT(Take("events"), ElementsAre("rating_display_times_1", "rating_ok_tap_times_1"));
}

TEST_F(RatingTest, ItAsksAfterThreeNewLevelsTwiceALaunchUntilToldNever) {
    // A repeated level does not count, so these four make two new ones and 3 is the third. Four
    // wins have gone on by then; the fifth waits for the answer.
    EXPECT_FALSE(Win({1, 2, 2, 1}));
    EXPECT_TRUE(Win({3}));
    EXPECT_EQ(continued, 4);
    Tap("No");
    EXPECT_EQ(continued, 5);

    EXPECT_FALSE(Win({3, 4, 5}));
    EXPECT_TRUE(Win({6}));
    Tap("Yes");
    Tap("Maybe later");
    // Three new levels, but both prompts of this launch are used up. The levels are remembered, so
    // 10 alone is enough after the restart.
    EXPECT_FALSE(Win({7, 8, 9}));

    Restart();
    EXPECT_TRUE(Win({10}));
    Tap("Yes");
    Tap("Never");
    Restart();
    EXPECT_FALSE(Win({11, 12, 13}));
    EXPECT_EQ(continued, 16);
    EXPECT_THAT(Take("opened"), IsEmpty());
}

TEST_F(RatingTest, TheDirectQuestionClosesAtEitherAnswer) {
    RatemeLevelHandler::Instance().hasTwoLevel = false;
    ASSERT_TRUE(Win({1, 2, 3}));
    Tap("No");
    ASSERT_FALSE(Win({4, 5}));
    ASSERT_TRUE(Win({6}));
    // With hasTwoLevel off, Yes goes straight to the store page with no second box.
    Tap("Yes");
    EXPECT_FALSE(Find<MessageBox>());
    EXPECT_EQ(continued, 6);
    EXPECT_THAT(Take("opened"), ElementsAre(kStorePage));
}

}  // namespace
}  // namespace nextstop
