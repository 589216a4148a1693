/*
 * Covers the way into the game and what surrounds play: the splash, the list of other games, the
 * settings, the exit dialog, the light switch and the handling of the screen. Splash tests spawn
 * the splash themselves or, for the list, start the game against a local promo server. What
 * separates a first start from a later one is the pref hasStartUpBefore, which lasts through
 * restarts. Several tests repeat their steps in a loop, so that state left by one round would show
 * up in the next.
 */
#include "platform/app/Clock.h"
#include "platform/device/Screen.h"
#include "promo-server/PromoServer.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "shell/MenuTest.h"
#include "shell/back/ExitGame.h"
#include "shell/screen/ScreenSleepManager.h"
#include "shell/settings/CtrlChoose.h"
#include "shell/settings/LightButton.h"

namespace nextstop {
namespace {

class TitleTest : public MenuTest {
protected:
    void SpawnSplash(const std::string& fields) {
        // The given fields are pasted after a comma inside the SplashScreen object, so they must
        // be at least one JSON member, without braces of their own.
        Spawn(R"({"template": "UI/Screen", "children": [{"template": "UI/Logo", "active": false}],
                  "SplashScreen": {"splashImage": "Logo", )" +
              fields + "}}");
    }
};

TEST_F(TitleTest, TheTitleWaitsForTheLastLogo) {
    SpawnSplash(R"("splashAnims": [{"splashSprite": "UI/Logo"}, {"splashSprite": "UI/Coin"}])");
    // At 2.3 seconds the second logo still holds the title back, though the start is already
    // recorded; by 2.7 seconds the title must be in.
    Step(2.3);
    EXPECT_EQ(Do("pref", "hasStartUpBefore"), Value(1));
    EXPECT_NE(Scenes::ActiveName(), "Cover");
    Step(0.4);
    EXPECT_EQ(Scenes::ActiveName(), "Cover");
}

/// A later start, with other games to show over the splash.
class SplashListTest : public MenuTest {
protected:
    SplashListTest() {
        // The settings and the pref must be in place before Restart, as they decide whether the
        // splash looks for the list.
        for (const auto& [key, value] : server.GameSettings()) options.settings.push_back(key + "=" + value);
        Do("pref", "hasStartUpBefore", 1);
        Restart("");
    }

    bool AwaitList() {
        // Looks before it waits, and gives up after 30 rounds of half a second, 15 seconds of game
        // time. It returns false instead of throwing, so callers have to assert the result.
        for (int half = 0; half < 30; ++half, Do("settle"), Step(0.5)) {
            if (Ostrana::PromotMoreGamesList::Instance().InShowingPromotMoregameList()) return true;
        }
        return false;
    }

    // As a member it is built before the constructor's body runs, which reads its settings.
    promo::PromoServer server;
};

TEST_F(SplashListTest, TheBackKeyOrTheCloseButtonLeavesTheListForTheTitle) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        Restart("");
        ASSERT_TRUE(AwaitList());
        EXPECT_EQ(Scenes::ActiveName(), "Splash");
        byBackKey ? PressBack() : Tap("Ostrana.PromotMoreGamesList.CloseGameList");
        AwaitScene("Cover");
        EXPECT_FALSE(Shows("More from"));

        // Over the title, the key closes the list first, and then asks whether to leave.
        Tap("MORE GAMES");
        ASSERT_TRUE(AwaitList());
        PressBack();
        EXPECT_FALSE(Shows("More from"));
        // The first press may close only the list; the dialog has to wait for the second.
        EXPECT_FALSE(Find<ExitGame>());
        PressBack();
        EXPECT_TRUE(Find<ExitGame>());
    }
}

TEST_F(TitleTest, OnlyTheVeryFirstStartOpensTheFirstScene) {
    // Both rounds spawn the same splash. The first start goes to Help and leaves its mark in the
    // prefs, so the second goes to Cover.
    for (const char* expected : {"Help", "Cover"}) {
        Restart();
        SpawnSplash(R"("firstStartUpScene": "Help", "showSplashLoadingAd": true)");
        AwaitScene(expected);
    }
    // One message for the two rounds, since only the first enters Help directly.
    EXPECT_EQ(CountLogged("diable showSplashLoadingAd while directly enter Help"), 1);
}

TEST_F(TitleTest, TheSettingsOpenAgainAfterClosingAndKeepTheirChoices) {
    // A saved 7 has no matching choice, so the first one must be shown as chosen.
    Do("pref", "CtrlType", 7);
    Open("Cover");
    Tap("Cover.OnSetting");
    EXPECT_TRUE(The<CtrlChoose>().yess[0]->IsActive());
    Tap("Cover.OnCloseSetting");
    Tap("Cover.OnSetting");
    Tap("CtrlChoose.Choose3");
    Tap("Cover.OnMusic");

    Open("Garage");
    Tap("SettingsButton");
    // Choose3 is stored counted from zero, as 2, and holds after the restart that Open makes.
    EXPECT_EQ(Do("pref", "CtrlType"), Value(2));
    EXPECT_FALSE(The<CtrlChoose>().yess[0]->IsActive());
    EXPECT_TRUE(The<CtrlChoose>().yess[2]->IsActive());
    EXPECT_FALSE(FindObject("Music/Toggle/On"));
    // Sound was not touched, so switching the music off must leave it on.
    EXPECT_TRUE(FindObject("Sound/Toggle/On"));
}

TEST_F(TitleTest, TheBackKeyOpensOneExitDialogAndStopsALevelMeanwhile) {
    for (const std::string scene : {"Cover", "Help", "Garage", "ingame"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        for (int round = 0; round < 2; ++round) {
            PressBack();
            PressBack();
            // The second press must not put another dialog on top of the first.
            EXPECT_EQ(FindAll<ExitGame>().size(), 1u);
            // Time stands still only in the level; the menus keep running behind the dialog.
            EXPECT_EQ(Clock::Scale() == 0, scene == "ingame");
            Tap("ExitGame.No");
            EXPECT_FALSE(Find<ExitGame>());
        }
    }
}

TEST_F(TitleTest, TheLightSwitchStartsOffAndWorksWithOrWithoutABeacon) {
    for (const bool hasBeacon : {true, false}) {
        // Also clears away the beacon of the round before, which would spoil the round without
        // one.
        Restart();
        Do("pref", "OpenLight", 0);
        if (hasBeacon) Spawn(R"({"name": "JingDeng"})");
        Spawn(R"({"template": "UI/Screen", "children": [{"template": "Menus/LightSwitch"}]})");
        Step(0.5);
        // With the light off, a beacon that was spawned must have been hidden.
        EXPECT_FALSE(FindObject("JingDeng"));

        Tap("LightButton.Click");
        EXPECT_EQ(Do("pref", "OpenLight"), Value(1));
        EXPECT_EQ(FindObject("JingDeng") != nullptr, hasBeacon);
        const float side = The<LightButton>().freash->transform().LocalScale().x;
        Step(0.21);
        // A product of -1 means that the scale has changed sign at full size, so the picture is
        // mirrored from one moment to the next while the light is on.
        EXPECT_EQ(The<LightButton>().freash->transform().LocalScale().x * side, -1);
    }
}

TEST_F(TitleTest, TheScreenStaysAwakeOnlyWhileTheGameIsInFront) {
    Spawn(R"({"ScreenSleepManager": {}})");
    // A duplicate on purpose: within two frames one of the two must be gone.
    Spawn(R"({"ScreenSleepManager": {}})");
    StepFrames(2);
    EXPECT_EQ(FindAll<ScreenSleepManager>().size(), 1u);
    for (const bool focused : {true, false, true}) {
        Do("focus", focused);
        StepFrames(2);
        EXPECT_EQ(Screen::SleepTimeout(), focused ? Screen::kNeverSleep : Screen::kSystemSleep);
    }
}

TEST_F(TitleTest, AReducedResolutionIsWorkedOutOnlyForALargeScreen) {
    Spawn(R"({"SetScreen": {}})");
    // At the size the tests start with, nothing may be worked out.
    EXPECT_EQ(CountLogged("SetMobileResolutionScale"), 0);
    Do("resize", 1920, 1080);
    // Lets the new size take effect before the next object reads it.
    StepFrames();
    Spawn(R"({"SetScreen": {}})");
    // At a height of 768, 1920 x 1080 would need a width of 1365.3; the expected whole number is
    // 1364.
    EXPECT_EQ(CountLogged("SetMobileResolutionScale:1364:768"), 1);
}

}  // namespace

}  // namespace nextstop
