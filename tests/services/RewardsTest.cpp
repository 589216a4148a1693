/*
 * Checks that watched videos, wins and unlock offers pay what they promise, through early closing,
 * repeated completion, restarts and crashes. Open starts a scene with 300 coins unless told
 * otherwise, Watch plays a clip to its end and WatchMostOf leaves it early, after which balance
 * and stored items are compared. Calling WatchRewardAdComplete directly repeats the completion of
 * a finished clip, which must not pay twice. A restart reads the same data folder, so it also
 * checks what was saved.
 */
#include "gameplay/level/CarParkGameRule.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/Instantiate.h"
#include "services/ServicesTest.h"
#include "services/rewards/RewardResponses.h"
#include "services/rewards/WatchAdGetReward.h"
#include "shell/unlock/UnlockAllItems.h"

namespace nextstop {
namespace {

using namespace std::chrono;

constexpr char kFreeCoins[] = "WatchAdGetReward.OnWatchVideo";
constexpr char kNoAdTip[] = "No Ad Available.\nPlease check your internet connection.";

class RewardsTest : public ServicesTest {
protected:
    /// Ends level 2 with that notification, and closes the ad that comes with the panel.
    void EndLevel(const char* notification) {
        Player().nowlevel = 2;
        Open("ingame");
        Do("post", notification);
        // The first drive can end with the ad still up, so a second, short one closes it before
        // the panel is given time to settle.
        Do("drive", 10);
        Do("drive", 1);
        Step(3.5);
    }

    // The payer belongs to the scene, so the reference is good only until a scene is loaded or the
    // game restarts. The texts start at 50 and x1, on which the sums in the tests rest.
    RewardResponses& SpawnPayer() {
        Object& payer = Spawn(R"({"template": "UI/Screen",
            "RewardResponses": {"cashAnim": "CoinPop", "cashAnimText": "CoinPop", "TargetText": "Reward", "TargetMultiText": "Times"},
            "children": [{"template": "Offers/CoinPop"}, {"name": "Reward", "Text": {"text": "50"}},
                         {"name": "Times", "Text": {"text": "x1"}}]})");
        StepFrames();
        return payer.Require<RewardResponses>();
    }
};

TEST_F(RewardsTest, InTheGarageAWatchedVideoPaysOnceAndASkippedOneNothing) {
    struct Case {
        Texts route;
        const char* button;
        std::function<int()> earned;
        int expected = 1;
    };
    // Coins are measured above the 300 that Open puts back for each case; without that, the 150 of
    // the first would turn up in the second. Unlocks and levels use the default of 1.
    const Case cases[] = {
        {{}, kFreeCoins, [] { return Balance() - 300; }, 150},
        {{"Daily"}, "WatchClaim", [] { return Balance() - 300; }, 100},
        {{"Garage.UpgradeClick"}, "FreeUpgrade/Ready", [] { return Stored<Car>("car1")->nowLevel.Get(); }},
        {{"Garage.OnRight"}, "UnlockTypePanel.UnLockByWatchAd", [] { return Stored<Car>("car2")->isunlcok.Get(); }},
        {{"Garage.BoardClick", "ItemBuyButton.OnClick"},
         "WatchAdToUnlockItem.OnWatchAd",
         [] { return Stored<Item>("car1_Borad1")->isunlcok.Get(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        Open("Garage");
        for (const std::string& control : each.route) Tap(control);
        // A clip left early must earn nothing and yet leave the offer usable, as the same button
        // is watched to the end next.
        WatchMostOf(each.button);
        Step(2);
        EXPECT_EQ(each.earned(), 0);
        Watch(each.button);
        Step(2);
        EXPECT_EQ(each.earned(), each.expected);
        EXPECT_GE(Balance(), 300);
    }
    Open("Garage");
    Tap("Garage.Play");
    Tap("Map2");
    EXPECT_ANY_THROW(Tap("BuyUnlock/UnlockOptions/Ways/Watch")) << "a map is bought with coins only";
}

TEST_F(RewardsTest, WithNoVideoEveryOfferSaysSoAndCanBeLeft) {
    Fill("none");
    for (const Texts& route : {Texts{"FreeCoins/NoAd"},
                               {"Daily", "WatchClaim"},
                               {"Garage.UpgradeClick", "FreeUpgrade/NoAd"},
                               {"Garage.OnRight", "UnlockTypePanel.UnLockByWatchAd"},
                               {"Garage.BoardClick", "ItemBuyButton.OnClick", "WatchAdToUnlockItem.OnWatchAd"}}) {
        Open("Garage");
        for (const std::string& control : route) Tap(control);
        EXPECT_TRUE(Shows(kNoAdTip)) << route.back();
        Tap("OK");
        EXPECT_FALSE(Shows(kNoAdTip));
    }
    EndLevel("OutSide");
    Tap("Skip/NoAd");
    Tap("OK");
    Tap("CarParkGameRule.OnReset");
    AwaitScene("Loading");
}

TEST_F(RewardsTest, AWinIsDoubledOnce) {
    EndLevel("MissionComplete");
    const int reward = Balance() - 300;
    ASSERT_GT(reward, 0);
    WatchMostOf("Double");
    EXPECT_EQ(Balance(), 300 + reward);
    Watch("Double");
    EXPECT_EQ(Balance(), 300 + 2 * reward);
    EXPECT_ANY_THROW(Do("tap", "Double"));
    Step(3);
    // The text on the panel counts up to the doubled sum: with a reward of 120 the balance goes
    // from 420 to 540 and the text ends at 240.
    EXPECT_TRUE(Shows(std::to_string(2 * reward)));
}

TEST_F(RewardsTest, AFailedLevelIsSkippedOnceAndOnlyWhileTheNextIsLocked) {
    EndLevel("OutSide");
    WatchMostOf("Skip/Ready");
    EXPECT_EQ(Player().nowlevel, 2);
    Do("tap", "Skip/Ready");
    Do("ad", "finish");
    // Asks for the skip again after the clip has already caused it. Level 3 and a locked level 4
    // show that only one level was skipped.
    Do("call", "WatchAdToSkipLevelControl", "OnSkilLevel");
    AwaitScene("Loading");
    AwaitScene("ingame");
    EXPECT_EQ(Player().nowlevel, 3);
    EXPECT_TRUE(Stored<LevelData>("level3")->isunlcok);
    EXPECT_FALSE(Stored<LevelData>("level4")->isunlcok);

    EndLevel("OutSide");
    EXPECT_ANY_THROW(Do("tap", "Skip/Ready"));
}

TEST_F(RewardsTest, FreeCoinsComeThreeTimesAndThenWaitThroughARestart) {
    Open("Garage");
    for (int i = 0; i < 3; ++i) Watch(kFreeCoins);
    EXPECT_TRUE(Shows("09:59"));
    EXPECT_ANY_THROW(Do("tap", kFreeCoins));

    // Each run starts at noon, so the end is moved to suit.
    const double noon = Calendar::DayOfYear() * 86400.0 + 43200;
    Do("pref", "FreeCoinsLastReTime", fmt::format("{}", noon + 5.5));
    Restart("Garage");
    Step(1);
    EXPECT_EQ(Balance(), 750);
    EXPECT_TRUE(Shows("00:04"));
    Step(5);
    EXPECT_NO_THROW(Do("tap", kFreeCoins));
}

// The game stands still under a clip, so the second can end within the echo time of the first.
TEST_F(RewardsTest, FreeCoinsPayForAVideoWatchedRightAfterAnotherButNotForAnEcho) {
    Open("Garage");
    for (int i = 0; i < 2; ++i) {
        Do("tap", kFreeCoins);
        Do("ad", "finish");
        StepFrames(2);
    }
    Services().WatchRewardAdComplete();
    Step(3);
    EXPECT_EQ(Balance(), 600);
    // Two clips paid 150 each and the extra completion nothing. The pref counts clips watched,
    // since only one of three would be left.
    EXPECT_EQ(Do("pref", "FreeCoinsCanWatchTimes"), Value(2));
}

TEST_F(RewardsTest, AClipWatchedToItsEndPaysThoughTheGameQuitsBeforeItIsClosed) {
    // The clip lasts five seconds: quitting at 4.8 pays nothing, while at 5.1 the reward is earned
    // though the ad is still up, and it must arrive after the restart.
    for (const auto& [seconds, coins] : {std::pair{4.8, 300}, {5.1, 450}}) {
        Open("Garage");
        Do("tap", kFreeCoins);
        Step(seconds);
        ASSERT_EQ(Do("ad"), Value("rewarded"));
        Restart("Garage");
        Step(1);
        EXPECT_EQ(Balance(), coins) << seconds;
        EXPECT_TRUE(Do("ad").IsNull());
    }
}

TEST_F(RewardsTest, TheFreeCoinsButtonBreathesAndSwellsUnderTheFinger) {
    Open("Garage");
    const Transform& watch = The<WatchAdGetReward>().watchAdButton->transform();
    float least = 2, most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        least = std::min(least, watch.LocalScale().x);
        most = std::max(most, watch.LocalScale().x);
    }
    EXPECT_NEAR(least, 1, 0.01);
    EXPECT_NEAR(most, 1.1, 0.01);

    const Vec2 centre = ScreenBounds(watch).Center();
    Do("pointer", "down", centre.x, centre.y, 0);
    Step(1);
    EXPECT_GT(watch.LocalScale().x, 1.1);
    Do("pointer", "up", centre.x, centre.y, 0);
    StepFrames();
    Do("ad", "close");
    Step(1);
    EXPECT_LE(watch.LocalScale().x, 1.1);
}

TEST_F(RewardsTest, AWaitFromLastYearOrAnUnreadableOneIsOver) {
    options.date = 2027y / January / 1;
    // 31622700 is 366 * 86400 + 300, five minutes into day 366, whereas noon on 1 January is a far
    // smaller number; a plain comparison would make the player wait for most of a year. The
    // standard number parsers accept nan, but each ordered comparison with it is false, so it
    // needs care of its own.
    for (const char* end : {"31622700", "soon", "nan", ""}) {
        Do("pref", "FreeCoinsCanWatch", 0);
        Do("pref", "FreeCoinsLastReTime", end);
        Open("Garage");
        EXPECT_FALSE(The<WatchAdGetReward>().wait) << end;
        EXPECT_EQ(Do("pref", "FreeCoinsCanWatch"), Value(1));
    }
}

TEST_F(RewardsTest, DelayedCoinsArePaidExactlyOnceWhateverHappensMeanwhile) {
    // The payment falls due between 0.5 and 1.5 seconds after the promise, so each interruption
    // strikes while the coins are owed. The restart at the end of a round shows that a paid
    // promise is not paid again.
    const std::function<void()> interruptions[] = {[] {}, [&] { Do("load", "Empty"); }, [&] { Restart(); }};
    for (const auto& interrupt : interruptions) {
        const int before = Balance();
        SpawnPayer().CoinReward(100);
        Step(0.5);
        EXPECT_EQ(Balance(), before);
        interrupt();
        Step(1);
        EXPECT_EQ(Balance(), before + 100);
        Restart();
        StartServices();
        EXPECT_EQ(Balance(), before + 100);
    }

    // The save as a crash would leave it.
    SpawnPayer().CoinReward(100);
    StepFrames();
    const std::filesystem::path crashed = folder.Path() / "crashed";
    // The copy is taken while the game runs, so nothing written on quitting is in it. The next
    // start reads the copy, where the promise can come only from the save.
    std::filesystem::copy(options.dataDir, crashed);
    const int before = Balance();
    options.dataDir = crashed;
    Restart();
    StartServices();
    EXPECT_EQ(Balance(), before + 100);
}

// Two pop-ups near the top of the coins at once: what is owed is a sum as well, and a crash must not cost it.
TEST_F(RewardsTest, DelayedCoinsNearTheTopSurviveACrash) {
    Player().money = 0;
    StepFrames();
    // Each sum fits an int, but together they make 4,000,000,000, past the 2,147,483,647 a 32-bit
    // int can hold.
    SpawnPayer().CoinReward(2'000'000'000);
    SpawnPayer().CoinReward(2'000'000'000);
    StepFrames();
    const std::filesystem::path crashed = folder.Path() / "crashed";
    std::filesystem::copy(options.dataDir, crashed);
    options.dataDir = crashed;
    Restart();
    StartServices();
    EXPECT_EQ(Balance(), kCoins.most) << "both promises were owed, and the balance stops at the top";
}

TEST_F(RewardsTest, CountedRewardsFollowTheirTexts) {
    RewardResponses& payer = SpawnPayer();
    // Pays the 50 in the text at once; the animation then moves the texts on to 100 and x2.
    payer.CoinRewardWithAnim(1);
    EXPECT_EQ(Balance(), 350);
    Step(3.2);
    EXPECT_THAT(Take("texts"), ElementsAre("100", "x2"));

    payer.CoinCountRewardWithAnim(5);
    Step(3.2);
    EXPECT_THAT(Take("texts"), ElementsAre("105", "x2"));

    // A text with a comma is read neither as 1 nor as 1200: it pays nothing, so the balance stays
    // at 355.
    payer.TargetText->text = "1,200";
    payer.CoinRewardWithAnim(1);
    ExpectError("no whole number");
    EXPECT_EQ(Balance(), 355);

    // Every coin of a win near the top, and the sum held there: a float made it 2^31, past any int.
    Player().money = 0;
    payer.TargetText->text = "2147483600";
    payer.CoinRewardWithAnim(1);
    EXPECT_EQ(Balance(), 2147483600);
    Step(3.2);
    EXPECT_EQ(payer.TargetText->text, "2147483647");

    Spawn(R"({"RewardResponses_Old": {"extraBonusText": ["A", "B"], "targetText": "Sum"}, "children": [
        {"name": "A", "Text": {"text": "10"}}, {"name": "B", "Text": {"text": "20"}}, {"name": "Sum", "Text": {"text": "100"}}]})");
    auto& older = The<RewardResponses_Old>();
    // The extras make 10 + 20 = 30, and both texts checked below rise by that: B from 20 to 50 and
    // the sum from 100 to 130.
    older.RewardMutiple(1);
    EXPECT_EQ(older.extraBonusText[1]->text, "50");
    EXPECT_EQ(older.targetText->text, "130");
}

TEST_F(RewardsTest, UnlockAllOffersSellOnceAndNeverAboveWhatIsLeft) {
    const auto allBusesOwned = [] {
        return !UnlockAllItems_Cars::HasLockItems(GameDataExtensions::GetDataList<Car>());
    };
    Open("Garage", 100);
    Tap("AllBuses");
    Tap("BuyAll");
    EXPECT_FALSE(allBusesOwned());

    const int price = The<UnlockAllItems_Cars>().unlockTypePanel->coin;
    Player().money = price + 7;
    Tap("BuyAll");
    EXPECT_TRUE(allBusesOwned());
    EXPECT_EQ(Balance(), 7);
    EXPECT_FALSE(Shows("ALL BUSES"));
    Tap("Garage.OnRight");
    EXPECT_NO_THROW(Do("tap", "Garage.Play"));

    // Leaves scene2 as the only locked map. The garage then opens with exactly that map's price,
    // so an offer for all maps that cost more could not be bought.
    Stored<SceneData>("scene3")->isunlcok = true;
    Stored<SceneData>("scene4")->isunlcok = true;
    Open("Garage", Stored<SceneData>("scene2")->money);
    EXPECT_FALSE(Shows("ALL BUSES"));
    for (const char* control : {"Garage.Play", "Map2", "AllMaps", "BuyAll"}) Tap(control);
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Stored<SceneData>("scene2")->isunlcok);
    EXPECT_TRUE(Shows("11"));
    EXPECT_FALSE(Shows("ALL MAPS"));
    Step(8);
    EXPECT_THAT(Take("events"), ElementsAre("Unlock_all_maps_ByCoins_Clicked", "Unlock_all_maps_ByCoins_Success"));
}

TEST_F(RewardsTest, TheUncappedButtonIgnoresAnEchoAndTheHookedSkipActsOnce) {
    Spawn(R"({"template": "UI/Screen", "RewardResponses": {},
        "WatchADsGetRewardNoWait": {"watchAdButton": "Coins", "OnReward": {"call": "RewardResponses.CoinReward", "args": [10]}},
        "children": [{"template": "UI/Button", "name": "Coins"},
                     {"template": "UI/Button", "name": "Skip", "at": [0, 200], "RewardWatchAdButton": {},
                      "WatchADsToSkipLevel": {"watchADToSkipLevel": "."},
                      "Button": {"onClick": "RewardWatchAdButton.OnClickWatchVideo"}}]})");
    Step(0.5);
    Do("tap", "Coins");
    Do("ad", "finish");
    Services().WatchRewardAdComplete();
    EXPECT_EQ(Balance(), 310);
    // Waits out the echo time, after which a new completion counts again.
    Step(0.6);
    Watch("Coins");
    EXPECT_EQ(Balance(), 320);

    AllowErrors("scene");  // This world has none to load again.
    Do("tap", "Skip");
    Do("ad", "finish");
    // A repeated completion that counted would bring nowlevel to 3.
    Services().WatchRewardAdComplete();
    EXPECT_EQ(Player().nowlevel, 2);
}

TEST_F(RewardsTest, TheOfferOfAllMapsLeavesWithTheLastLockedMap) {
    Stored<SceneData>("scene3")->isunlcok = true;
    Stored<SceneData>("scene4")->isunlcok = true;
    Open("Garage", Stored<SceneData>("scene2")->money);
    for (const char* control : {"Garage.Play", "Map2"}) Tap(control);
    EXPECT_TRUE(Shows("ALL MAPS"));
    // Buys the map on its own, not through the offer, which must then notice that nothing is
    // locked.
    Do("call", "_SceneSelect", "BuyYes");
    Step(0.6);
    EXPECT_FALSE(Shows("ALL MAPS"));
}

}  // namespace
}  // namespace nextstop
