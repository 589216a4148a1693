/*
 * Plays the daily reward across game restarts on chosen dates and checks what it pays. VisitOn
 * puts a date in the options, restarts through Open and enters the panel; Claim then measures the
 * payment as a change in balance. The streak passes from one visit to the next in saved prefs such
 * as NowDay and DayNumber, while Open puts the coins back to 300, so balances are compared within
 * one visit. The last two tests bypass the garage and create their own panel or window.
 */
#include "platform/device/Screen.h"
#include "platform/scene/Instantiate.h"
#include "services/ServicesTest.h"
#include "shell/daily/DailyPanel.h"

namespace nextstop {
namespace {

using namespace std::chrono;

class DailyRewardTest : public ServicesTest {
protected:
    /// Starts the game on that day, opens the panel and gives today's cell.
    int VisitOn(sys_days date) {
        options.date = date;
        Open("Garage");
        // Read before the panel opens, because it records what the garage shows on arrival.
        marked = FindObject("Daily/Alert") != nullptr;
        Tap("Daily");
        return The<DailyBonusControl>().TodayCell();
    }

    /// Gives what it paid.
    int Claim() {
        const int before = Balance();
        Tap("Claim");
        Step(1);
        return Balance() - before;
    }

    bool marked = false;
};

TEST_F(DailyRewardTest, TheStreakRunsAcrossRestartsAndNewYearAndStartsAgainAfterAWeek) {
    // Days 0 to 2 fall in December and day 3 is 1 January, so the day of the year drops from 366
    // to 1 in mid-streak. Day 7 gives 7 % 7 = 0 and pays the first cell's 100 again.
    sys_days date = 2028y / December / 29;  // A leap year.
    std::vector<int> paid;
    for (int day = 0; day < 8; ++day, date += days(1)) {
        EXPECT_EQ(VisitOn(date), day % 7);
        paid.push_back(Claim());
    }
    EXPECT_THAT(paid, ElementsAre(100, 150, 200, 250, 300, 400, 750, 100));
}

TEST_F(DailyRewardTest, ReopeningDoesNotAdvanceItAndAMissedDayEndsIt) {
    const sys_days first = 2026y / March / 1;
    VisitOn(first);
    Claim();
    // Nothing is claimed on these visits, so the cell stays at 1 and the day after counts as
    // following a missed one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(VisitOn(first + days(1)), 1);
    EXPECT_EQ(VisitOn(first + days(2)), 0);
}

TEST_F(DailyRewardTest, EachClaimPaysOnceAndTheMarkerSaysWhenOneIsWaiting) {
    const sys_days first = 2026y / March / 1;
    VisitOn(first);
    EXPECT_TRUE(marked);
    // Do lets no time pass between the two taps, as Tap would, so the second arrives while the
    // first is still being handled.
    Do("tap", "Claim");
    Do("tap", "Claim");
    Step(1);
    // The button that is left takes the middle.
    EXPECT_NEAR(FindObject("WatchClaim")->transform().Position().x, Screen::Size().x / 2, 1);
    Tap("_DailyPanelW.onClose");
    Tap("Daily");
    Watch("WatchClaim");
    Step(2);
    // Open's 300, one claim of 100 and the video's 100; a second payment for the double tap would
    // make it 600.
    EXPECT_EQ(Balance(), 500);
    EXPECT_TRUE(Shows("See you tomorrow!"));

    VisitOn(first);
    EXPECT_FALSE(marked);
    EXPECT_ANY_THROW(Do("tap", "Claim"));
    VisitOn(first + days(1));
    EXPECT_TRUE(marked);
}

TEST_F(DailyRewardTest, ASavedCellOutsideTheRowIsTheFirst) {
    for (int saved : {-1, 40}) {
        // Today's date with the reward not taken makes the game use the saved cell number, which
        // lies before the row in one round and past it in the other.
        Do("pref", "NowDay", Calendar::DayOfYear());
        Do("pref", "HasGotReward", 0);
        Do("pref", "DayNumber", saved);
        VisitOn(Calendar::Today());
        EXPECT_EQ(Claim(), 100);
    }
}

TEST_F(DailyRewardTest, ALongRowSlidesTodayIntoView) {
    Do("pref", "NowDay", Calendar::DayOfYear());
    Do("pref", "DayNumber", 5);
    VisitOn(Calendar::Today());
    auto& mover = The<DayLayoutMove>();
    const Transform& today = mover.dailyBonusControl->dayList[5]->transform();
    // Taken before the slide: the row's root should end up shifted left by exactly the distance of
    // today's cell.
    const float offset = today.AnchoredPosition().x;
    mover.showNumber = 3;
    mover.FreshPosition();
    Step(1.2);
    EXPECT_NEAR(mover.LayoutRoot->transform().AnchoredPosition().x, mover.LayoutRootX - offset, 0.01);
}

TEST_F(DailyRewardTest, PlainCellsAreFoundAmongTheActiveChildrenAndPayAtOnce) {
    Spawn(R"({"DailyBonusControl": {}, "children": [
        {"name": "Off", "active": false, "OneDayItem": {}},
        {"name": "First", "RewardResponses": {}, "OneDayItem": {
          "todayReward": {"call": "RewardResponses.CoinReward", "args": [10]},
          "watchADsReward": {"call": "RewardResponses.CoinReward", "args": [20]}}},
        {"name": "Second", "OneDayItem": {}}]})");
    auto& panel = The<DailyBonusControl>();
    // The inactive "Off" is skipped, so "First" gets index 0 and is the cell that pays below.
    panel.SearchDays();
    ASSERT_EQ(panel.dayList.size(), 2u);
    EXPECT_EQ(panel.dayList[0]->object().name, "First");
    StepFrames();

    const int before = Balance();
    panel.OnClickGetRewards();
    // The second call must add nothing: 10 after both, then 20 more for the video makes 30.
    panel.OnClickGetRewards();
    EXPECT_EQ(Balance() - before, 10);
    panel.FinishWatchAd();
    EXPECT_EQ(Balance() - before, 30);
    EXPECT_TRUE(panel.HasGot_NomalReward() && panel.HasGot_ADsReward());
    EXPECT_EQ(Do("pref", "NowDay"), Calendar::DayOfYear());
}

TEST_F(DailyRewardTest, TheOlderWindowPaysOnceADayEvenWhenTheGameQuitsUnderIt) {
    const auto paidOn = [&](year_month_day date, double secondsShown) {
        options.date = date;
        Restart();
        const int before = Balance();
        Instantiate("Daily/OlderWindow");
        Step(secondsShown);
        // This restart ends the game with the window possibly still up; the payment must already
        // be saved by then.
        Restart();
        return Balance() - before;
    };
    EXPECT_EQ(paidOn(2026y / December / 31, 3), 100);
    EXPECT_EQ(paidOn(2026y / December / 31, 3), 0);
    // New Year's Day follows the claim of 31 December, so the second cell pays 150 even after 1.5
    // seconds. Skipping 2 January then brings the next payment back to 100.
    EXPECT_EQ(paidOn(2027y / January / 1, 1.5), 150);
    EXPECT_EQ(paidOn(2027y / January / 3, 3), 100);
}

}  // namespace
}  // namespace nextstop
