/*
 * Checks the analytics log on disk and the links that lead out of the game. Events wait in a queue
 * until the game has run for eleven seconds, so the tests step past that mark before they read
 * them with Take("events"). Opened addresses are collected the same way under "opened". The
 * counters behind event names and the index of VesmorItemShowCtrl are prefs, which lets a test
 * read or set them directly.
 */
#include <fstream>

#include "core/flow/ChangeScene.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/scene/Instantiate.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/house/HouseAdPanels.h"
#include "services/links/AppVersionAction.h"

namespace nextstop {
namespace {

using AnalyticsTest = ServicesTest;
using LinksTest = ServicesTest;

TEST_F(AnalyticsTest, EarlyEventsOutliveASceneChangeAndAreSentAtElevenSeconds) {
    Step(3);
    AnalyticsEvent::LogEventCount("exit page display times {0}");
    ChangeScene::StartChange("Empty");
    // 3 + 7.9 gives 10.9 seconds, still too early; the next 0.2 pass the mark. The scene changes
    // in between, so the waiting event must not belong to a scene.
    Step(7.9);
    EXPECT_THAT(Take("events"), IsEmpty());
    Step(0.2);
    EXPECT_THAT(Take("events"), ElementsAre("exit_page_display_times_1"));
    EXPECT_EQ(Do("pref", "exit page display times {0}"), Value(1));
}

TEST_F(AnalyticsTest, NamesAreBuiltCountedAndCleaned) {
    Step(12);
    AnalyticsEvent::LogEventName(" 3 stars ");
    ExpectError("change from 3_stars to Event_3_stars");
    AnalyticsEvent::LogEventName("  ");
    ExpectError("Error Empty Event Name");
    // Spaces become underscores. The count replaces {0} or, where there is none, is added at the
    // end; other braces stay as they are, and an empty name logs nothing.
    for (const char* name : {"level done", "level done", "odd {1} {x {0}", ""}) AnalyticsEvent::LogEventCount(name);
    AnalyticsEvent::LogEventCount("", "unnamed menu");
    AnalyticsEvent::LogUnlockItemClickEvent("car1", "", "ByWatch Ad");
    AnalyticsEvent::LogUnlockGameModeShowMenu("Night", "");
    EXPECT_THAT(Take("events"), ElementsAre("Event_3_stars", "level_done_1", "level_done_2", "odd_{1}_{x_1",
                                            "Unlock_car1_ByWatch_Ad_Clicked", "GameModeNight_Show_Menu"));
}

TEST_F(AnalyticsTest, ACheckedEventIsSentByAFlagOrByTheSwitchOfAComponent) {
    Step(12);
    const Value on = Do("add", "AnalyticsEvent");
    const Value off = Do("add", "AnalyticsEvent");
    Do("set", off, "sendAnalyticsEvnet", false);
    const Value send = Value::Table{{"call", "AnalyticsEvent.LogEventName"}, {"on", on}, {"args", Value::List{"sent"}}};
    // Of the four, true and the component with its flag left on let the event through, so two are
    // sent.
    for (const Value& when : {Value(true), Value(false), on, off}) Do("call", on, "CheckLogEvent", when, send);
    EXPECT_THAT(Take("events"), ElementsAre("sent", "sent"));
}

TEST_F(AnalyticsTest, TheFileKeepsTheNewestWholeLinesWithinItsLimit) {
    Step(12);
    const std::string padding(200, 'x');
    // The padding alone makes 300,000 characters, enough to push old lines out. A line cut in the
    // middle would fail to parse below, and more than 300 records must be left after trimming.
    for (int i = 0; i < 1500; ++i) {
        AnalyticsEvent::LogEventHit(padding, "index", i);
        if (i % 100 == 0) StepFrames(2);
    }
    StepFrames();
    EXPECT_LE(std::filesystem::file_size(LocalAnalytics::File()), LocalAnalytics::kFileLimit);

    std::ifstream file(LocalAnalytics::File());
    std::vector<Value> records;
    for (std::string line; std::getline(file, line);) records.push_back(ParseJson(line));
    ASSERT_GT(records.size(), 300u);
    EXPECT_EQ(records.back()["parameters"]["index"], Value(1499));
    EXPECT_EQ(records.back()["user"], Value("vchd_nqsd_704"));
}

TEST_F(LinksTest, TheTitlesButtonsAndTheExitDialogLeadToThePublishersPages) {
    constexpr auto kPublisher = "https://store.example/store/apps/dev?id=7100200";
    Open("Cover");
    for (const char* button : {"TwitterButton", "FaceBookButton", "RatemeButton", "MoreGameButton"}) Tap(button);
    // Back opens the exit dialog with an ad over it; the second press closes just the ad.
    PressBack();
    EXPECT_EQ(Do("ad"), Value("interstitial"));
    PressBack();
    Tap("ExitGame.ShowMoreGame");
    EXPECT_THAT(Take("opened"),
                ElementsAre("https://posts.example/depotgames", "https://friends.example/depotgames",
                            testing::EndsWith("details?id=example.nextstop.bus"), kPublisher, kPublisher));
    Step(8);
    EXPECT_THAT(Take("events"), ElementsAre("OpenTwitterWebsite", "OpenFacebookWebsite", "title_more_games_tap_times_1",
                                            "exit_page_display_times_1", "exit_page_moregames_tap_times_1"));
}

TEST_F(LinksTest, TheNewsPanelFallsBackAndOpensOnlyWebAndStoreAddresses) {
    Instantiate("Ads/NewsPanel");
    Step(12);
    int closed = 0;
    // Nothing is ready, so with true as third argument an address is opened in place of the panel.
    // With false, as in the next call, the panel itself comes up and reports newsready:False.
    InterstitalHouseAdPanel::Show("", nullptr, true, false);
    EXPECT_EQ(Take("opened").size(), 1u);
    EXPECT_FALSE(Shows("NEW GAME"));

    InterstitalHouseAdPanel::Show(
        "news", [&] { ++closed; }, false, false);
    Step(0.5);
    EXPECT_THAT(Take("events"), ElementsAre("HouseAdNewsPanel_newsready:FalseGameLink:_Clicked"));
    The<InterstitalHouseAdPanel>().newGamePanelGameLink = "file:///etc/passwd";
    The<InterstitalHouseAdPanel>().OnClickNewGame();
    ExpectError("Refused to open");
    Tap("InterstitalHouseAdPanel.CloseNewGamesPanel");
    EXPECT_EQ(closed, 1);
}

TEST_F(LinksTest, AnObjectShowsByItsCountsAndAStaleIndexReadsAsTheLast) {
    const auto pattern = [&](int times) {
        std::string shown;
        while (times-- > 0) {
            shown +=
                Spawn(R"({"VesmorItemShowCtrl": {"showCount": [1, 3]}})").transform().LocalScale().x > 0 ? '#' : '.';
        }
        return shown;
    };
    // One hidden, one shown, then three hidden before each further one: the last count of [1, 3]
    // repeats. An index of 7 is past the list and reads as that last count, so three are hidden
    // first.
    EXPECT_EQ(pattern(10), ".#...#...#");
    Do("pref", "AdIndex", 7);
    EXPECT_EQ(pattern(4), "...#");
}

TEST_F(LinksTest, AVersionActionThatThrowsIsNotTriedAgain) {
    int runs = 0;
    const AppVersionAction::VersionAction action{"1.1", "2", [&] { throw std::runtime_error(std::to_string(++runs)); }};
    // The same action stands in the list twice, so a failure that did not count as done would run
    // it again and leave runs at 2.
    AppVersionAction::VersionAction::CheckAndInvoke({action, action});
    ExpectError("VersionAction (1.1:2) exception");
    EXPECT_EQ(runs, 1);
}

TEST_F(LinksTest, AStoreButtonOpensAWebAddressInTheStoresOwnApp) {
    Spawn(R"({"template": "UI/Screen", "children": [
        {"template": "UI/Button", "OpenApp": {"url": "https://store.example/store/apps/details?id=a.b"}}]})");
    StepFrames();
    Tap("OpenApp.OpenApplication");
    EXPECT_THAT(Take("opened"), ElementsAre("market://details?id=a.b"));
}

TEST(FacadeTime, SecondsAreTruncatedAndTextsPadded) {
    using namespace std::chrono;
    // 1.9 seconds give 1, not 2.
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(SDKManager::epochStart + 1900ms), 1);
    EXPECT_EQ(SDKManager::DateTimeToFullString(sys_days(2024y / March / 5) + 7h + 8min + 9s + 4ms),
              "2024/03/05 07:08:09.004");
}

}  // namespace
}  // namespace nextstop
