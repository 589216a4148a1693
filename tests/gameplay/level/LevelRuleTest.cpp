/*
 * Exercises the rules of a running level: how it is won or lost, what a win pays, and how the
 * panels, clock, cameras, controls and triggers respond. Most tests start with Play, then post
 * game messages or set the rule's fields directly to reach a situation without driving there. The
 * results unfold over game time, so the lengths of the steps are part of what is tested. Tests
 * with several cases restart between them where saved state has to be read back or a fresh game is
 * needed.
 */
#include "LevelTest.h"
#include "core/flow/Loading.h"
#include "gameplay/level/LevelTriggers.h"
#include "level-times/Career.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Content.h"
#include "platform/store/Preferences.h"
#include "services/rating/RatemeLevelHandler.h"
#include "ui/dialogs/Tip.h"

#include <fstream>

namespace nextstop {
namespace {

class EveryBusOnTheCourse : public LevelTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryBusOnTheCourse, ParksInEverySizeOfBayAtTheFirstTry) {
    Play(2, GetParam());
    EXPECT_EQ(ui().goodText->text, "0/3");
    // The loop ends on any outcome but driving, so the text checked after it is what tells a win
    // from a failure.
    while (Do("drive", 0.5) == Value("driving")) {
        ASSERT_GT(bus().ForwardSpeed(), -0.5f);
        // A second attempt at a bay would cost time and show up here, even if the bus never rolled
        // backwards when sampled.
        ASSERT_GT(rule().time, 430);
    }
    EXPECT_TRUE(Shows("LEVEL COMPLETE!"));
    EXPECT_EQ(ui().goodText->text, "3/3");
}
INSTANTIATE_TEST_SUITE_P(Level, EveryBusOnTheCourse, testing::ValuesIn(career::BusKeys()));

TEST_F(LevelTest, TheAutopilotGetsPastTheTipWithEveryControlPanelAndBacksOutOfABadPark) {
    for (const int scheme : {0, 1, 2}) {
        Preferences::SetInt("CtrlType", scheme);
        Play(1, "car6");
        PutBus(4.5f, 60);  // over the kerb line of the first bay
        EXPECT_EQ(Do("drive", 150), Value("won")) << scheme;
        EXPECT_EQ(rule().nowGoods, 3) << scheme;
        Restart();
    }
}

TEST_F(LevelTest, AWinPaysForNewStarsAndPassengers) {
    struct Case {
        float overBest;  // seconds left beyond the higher threshold
        int aboard, bestBefore, best, newStars;
    };
    // In the first case 3 passengers and 1 s to spare earn three stars; one was held already, so 2
    // are paid, plus 3 * 10. Exactly on the threshold gives only two stars, as it must be
    // exceeded. The third case earns nothing new and keeps the old best. The last two differ only
    // in the passenger count: a full load earns one star even when slow.
    for (const Case c :
         {Case{1, 3, 1, 3, 2}, {0, 3, 0, 2, 2}, {1, 2, 3, 3, 0}, {-999, 2, 0, 0, 0}, {-999, 3, 0, 1, 1}}) {
        Play();
        LevelData& data = *rule().nowLevelData();
        data.nowStars = c.bestBefore;
        // At least a second stays on the clock, so that the case is a win and not a timeout.
        rule().time = std::max(data.g3st + c.overBest, 1.0f);
        rule().nowGoods = c.aboard;
        const int perStar = data.money, before = Player().money;
        const int pay = c.newStars * perStar + c.aboard * 10;

        Do("post", "MissionComplete");
        // The repeated message must not pay a second time.
        Do("post", "MissionComplete");
        Step(6);
        EXPECT_TRUE(Shows(fmt::format("x{}    x{}", c.newStars, perStar)));
        EXPECT_TRUE(Shows(fmt::format("x{}    x10", c.aboard)));
        EXPECT_EQ(ui().totalBonus->text, std::to_string(pay));
        EXPECT_TRUE(Shows(std::to_string(before + pay))) << "the balance has counted up";

        Restart();
        EXPECT_EQ(Player().money, before + pay);
        EXPECT_EQ(Main::Sington().GetNowLevelData(2)->nowStars, c.best);
        // The next level opens after a win without stars too.
        EXPECT_TRUE(Main::Sington().GetNowLevelData(3)->isunlcok);
    }
}

TEST_F(LevelTest, AWinsPayCannotOverflowTheCoins) {
    // 800,000,000 a star is more than three stars of may earn, so the database's value is refused by name; the most
    // it may hold, paid to a balance near the top, fills the purse and no more.
    std::string data = ReadFile(*Content::Find("data", "game_data", ".json"));
    // Finds the price inside level2, not the first one in the file, and steps past the key to
    // where the number begins.
    const size_t pay = data.find("\"money\": ", data.find("\"level2\": {")) + std::strlen("\"money\": ");
    // The number ends at a comma or, as the last member, at a closing brace.
    data.replace(pay, data.find_first_of(",}", pay) - pay, "800000000");
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::create_directories(content / "data");
    std::ofstream(content / "data/game_data.json") << data;
    // The altered copy goes to the front of the content list, and the restart makes the game read
    // it.
    options.extraContent.insert(options.extraContent.begin(), content);
    Restart();

    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        std::optional<int> perStar;
        // The refused price pays nothing for stars, so 3 passengers bring 300 to 330. The highest
        // price is 715827882; three stars make 2147483646, and the 30 for passengers would pass
        // the int limit of 2147483647 even from an empty purse, so both other cases end at the
        // limit.
        int before, after;
    } cases[] = {{std::nullopt, 300, 330}, {kMost / 3, kMost - 100, kMost}, {kMost / 3, 0, kMost}};
    for (const auto& c : cases) {
        Play();
        LevelData& level = *rule().nowLevelData();
        if (c.perStar) level.money = *c.perStar;
        level.nowStars = 0;
        Player().money = c.before;
        rule().time = level.g3st + 1;
        rule().nowGoods = 3;
        Do("post", "MissionComplete");
        Step(6);
        EXPECT_EQ(Player().money, c.after);
        Restart();
        // A balance at the very limit must also survive being saved and loaded.
        EXPECT_EQ(Player().money, c.after) << "read back, not refused";
    }
    ExpectError((content / "data/game_data.json").string() +
                ": level2.money: must be from 0 to 715827882, not 800000000");
}

TEST_F(LevelTest, NextWaitsForTheStarsAndAdvancesOnce) {
    const int last = career::LevelCount();
    AllowErrors(fmt::format("level{}", last + 1));
    Do("pref", "ratemeDisabled", 1);
    // The last level has no successor, so the number stays and the way leads to the cover instead
    // of the garage.
    for (const auto& [level, next, scene] :
         {std::tuple{2, 3, "Garage"}, {last - 1, last, "Garage"}, {last, last, "Cover"}}) {
        Play(level);
        Do("post", "MissionComplete");
        Step(3);
        // After 3 s the stars are still being shown and the button cannot be tapped yet; at 5.5 s
        // it can.
        EXPECT_ANY_THROW(Do("tap", "CarParkGameRule.OnNextLevel"));
        Step(2.5);
        Do("tap", "CarParkGameRule.OnNextLevel");
        // Called directly, past any check that the button makes, this must not skip a level.
        rule().OnNextLevel();
        EXPECT_EQ(Player().nowlevel, next);
        EXPECT_EQ(Loading::loadName(), scene);
        Restart();
    }
}

TEST_F(LevelTest, TheRatingHearsOfTheWinLaterForEachStar) {
    Do("pref", "ratemeDisabled", 1);
    for (const bool allStars : {false, true}) {
        Play();
        const LevelData& data = *rule().nowLevelData();
        // Above both thresholds with everyone aboard gives three stars; one second and nobody
        // aboard gives none.
        rule().time = allStars ? std::max(data.g2st, data.g3st) + 1 : 1.0f;
        rule().nowGoods = allStars ? rule().totalGood : 0;
        const Object& buttons = *ui().win->Child("Panel/Buttons");
        const auto handedOver = [] {
            const RatemeLevelHandler* rating = RatemeLevelHandler::UnSafeInstance();
            return rating && std::ranges::count(rating->nowLevelIds, "2") > 0;
        };

        Do("post", "MissionComplete");
        Step(2.05);
        ASSERT_TRUE(ui().win->IsActive());
        // The two steps bracket the moment: 1.7 to 1.9 s after the panel check without stars, 2.6
        // to 2.8 s with three, which is 0.3 s more for each star.
        Step((allStars ? 2.7 : 1.8) - 0.1);
        EXPECT_FALSE(handedOver()) << allStars;
        EXPECT_EQ(buttons.transform().LocalScale().x, 0) << allStars;
        Step(0.2);
        EXPECT_TRUE(handedOver()) << allStars;
        EXPECT_GT(buttons.transform().LocalScale().x, 0) << allStars;
        Restart();
    }
}

TEST_F(LevelTest, AnEditorLevelCountsUpFromOne) {
    Player().nowlevel = 2;
    Do("load", "ingame");
    rule().EditorLevel = true;
    Instantiate("Test/Course");
    Step(3);
    // The clock starts at 1 and rises, so 3 s later it reads 4.
    EXPECT_NEAR(rule().time, 4, 0.05f);
    EXPECT_FALSE(rule().isFail);
}

TEST_F(LevelTest, IdlingRunsOutOfTimeAndNothingAfterwardsChangesThat) {
    Play();
    const int coins = Player().money;
    rule().time = 2;
    Step(2.2);
    // Each of these would change a level still in play; after the timeout none may bring a win,
    // coins or control back.
    for (const char* late : {"MissionComplete", "OutSide", "ParkComplete", "BusPeopleGoInOver"}) Do("post", late);
    EXPECT_FALSE(bus().canControl);
    EXPECT_EQ(camera(), "Dead");

    Step(8);
    EXPECT_EQ(Do("drive", 1), Value("failed"));
    EXPECT_TRUE(Shows("TIME IS OUT!"));
    EXPECT_TRUE(Shows("00:00"));
    // Time stands still once the failure panel is up.
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_FALSE(ui().win->IsActive());
    EXPECT_EQ(Player().money, coins);

    Do("tap", "CarParkGameRule.OnReset");
    EXPECT_EQ(Loading::loadName(), "ingame");
}

TEST_F(LevelTest, BackingIntoACrashZoneFailsInSlowMotion) {
    Play();
    Do("key", "Down", true);
    ASSERT_TRUE(game().StepUntil([] { return rule().isFail; }, 20));
    Step(4.8);
    // The crash runs at half speed for about five seconds; the panel is still hidden at 4.8 s and
    // there by 5.5 s.
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_FALSE(ui().fail->IsActive());
    Step(0.7);
    EXPECT_TRUE(Shows("VEHICLE CRASHED!"));
}

TEST_F(LevelTest, NeitherACrashNorThePauseButtonSpoilsAWin) {
    Play();
    // The win has to come first, since the test is about what arrives after it.
    Do("post", "MissionComplete");
    Do("post", "OutSide");
    Do("tap", "CarParkGameRule.ShowPause");
    Step(8);
    EXPECT_TRUE(ui().win->IsActive());
    EXPECT_FALSE(ui().fail->IsActive());
    EXPECT_FALSE(ui().pause->IsActive());
}

TEST_F(LevelTest, PauseStopsTheClockAndTheEngine) {
    Play();
    Do("drive", 3);
    const auto engineIsHeard = [] {
        return bus().sounds.engineSound->IsPlaying() && !bus().sounds.engineSound->mute &&
               bus().sounds.engineSound->volume > 0;
    };
    ASSERT_TRUE(engineIsHeard());

    Do("tap", "CarParkGameRule.ShowPause");
    Step(0.5);
    const float left = rule().time;
    Step(2);
    // Exact equality is meant: not even one frame may be taken off while paused.
    EXPECT_EQ(rule().time, left);
    EXPECT_FALSE(engineIsHeard());

    Do("tap", "CarParkGameRule.HidePause");
    Step(0.3);
    EXPECT_LT(rule().time, left);
    EXPECT_TRUE(engineIsHeard());

    // Again, before the first closing is over.
    Do("tap", "CarParkGameRule.ShowPause");
    // Gives the interrupted closing time to finish. If it still hid the panel, the menu button
    // could not be tapped.
    Step(2);
    Do("tap", "CarParkGameRule.OnMenu");
    EXPECT_EQ(Loading::loadName(), "Cover");
}

TEST_F(LevelTest, TheChosenControlPanelShowsAndAnUnknownChoiceIsTheFirst) {
    Play();
    // 3 and -1 lie outside the three panels and fall back to panel 0.
    for (const auto& [choice, shown] : {std::pair{2, 2}, {3, 0}, {1, 1}, {-1, 0}}) {
        Preferences::SetInt("CtrlType", choice);
        ui().FreashCtrl();
        for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(ui().ctrls[panel]->IsActive(), panel == shown) << choice;
    }
}

TEST_F(LevelTest, ControlsChosenInThePausePanelTakeOverOnResuming) {
    Play();
    Do("tap", "CarParkGameRule.ShowPause");
    Step(0.5);
    Do("tap", "CtrlChoose.Choose2");
    Do("tap", "CarParkGameRule.HidePause");
    // The choices count from 1 and the panels from 0. Resuming alone must apply the choice, with
    // no explicit refresh here.
    EXPECT_TRUE(ui().ctrls[1]->IsActive());
    EXPECT_FALSE(ui().ctrls[0]->IsActive());
}

TEST_F(LevelTest, TheCameraButtonCycles) {
    Play();
    // Play begins with Camera1, and the cycle passes over Camera2, the view from the door.
    for (const char* next : {"Camera3", "Camera4", "Camera1"}) {
        Do("tap", "CarParkGameRule.CameraNextChange");
        EXPECT_EQ(camera(), next);
    }
}

TEST_F(LevelTest, CargoThatFallsOutIsTakenOff) {
    Play();
    // The box spans x from 47 to 53, so loads at 49 and 51 are inside and one moved to 80 is out.
    Spawn(R"({"position": [50, 5, 0], "GoodTriger": {}, "BoxCollider": {"isTrigger": true, "size": 6}})");
    const auto load = [&](float x) -> Object& {
        return Spawn(fmt::format(
            R"({{"name": "good", "position": [{}, 5, 0], "BoxCollider": {{}}, "RigidBody": {{"useGravity": false}}}})",
            x));
    };
    Object& first = load(49);
    load(51);
    Step(0.1);
    EXPECT_EQ(ui().goodText->text, "2/3");
    first.transform().SetPosition({80, 5, 0});
    Step(0.1);
    EXPECT_EQ(ui().goodText->text, "1/3");
}

TEST_F(LevelTest, ATipTriggerFiresOnceAndOnlyOnTheFirstLevel) {
    for (const int level : {2, 1}) {
        Play(level);
        const Ref<Object> trigger =
            Spawn(R"({"TipTrigrt": {"tip": "Tip3"}, "BoxCollider": {"isTrigger": true, "size": 9}})");
        Step(0.2);
        EXPECT_EQ(FindAll<Tip>().size(), level == 1 ? 1u : 0u);
        // On the first level the trigger removes itself after firing, so the Ref is empty; on the
        // second it stays in place.
        EXPECT_EQ(!trigger, level == 1);
    }
}

}  // namespace
}  // namespace nextstop
