/*
 * Drives the running game and checks which ad it shows, what the ad holds up meanwhile and which
 * events it reports. Tests on AdsTest have the ad network alone, while those on HouseAdsTest add a
 * promotion server whose settings go into the options before a restart. Fill sets what the network
 * can load, and AwaitPromotion gives the promotion media time to arrive. The checks then read the
 * ad on screen, the shown texts or the logged events.
 */
#include "gameplay/level/CarParkGameRule.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Control.h"
#include "platform/device/Device.h"
#include "platform/device/Host.h"
#include "platform/scene/Instantiate.h"
#include "promo-server/PromoServer.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/views/AdViews.h"
#include "services/ServicesTest.h"
#include "services/ads/BannerComponents.h"
#include "services/ads/InterstitialAdStateButton.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/house/HouseAdPanels.h"

namespace nextstop {
namespace {

using AdsTest = ServicesTest;
using Ostrana::Manager;
using Ostrana::OstranaManagers;

constexpr char kBannerToggler[] = R"({"BannerToggler": {"autoLockBanner": true, "autoUnLockBanner": true}})";

/// With a promotion server too.
class HouseAdsTest : public ServicesTest {
protected:
    // The base fixture is built first, before the server exists, so the server's settings reach
    // the game only through the restart.
    HouseAdsTest() {
        for (const auto& [key, value] : server.GameSettings()) options.settings.push_back(key + "=" + value);
        Restart();
    }

    /// Asking whether a view is ready is what fetches its media.
    void AwaitPromotion() {
        // The answers are thrown away, since the questions matter only for the loading they start.
        // Twelve seconds also cover the loading time of the network's own ads.
        for (int second = 0; second < 12; ++second) {
            Services().IsInterstitialHouseAdReady();
            Services().IsFullScreenInterstitialHouseAdReady();
            Manager().IsPromotBannerReady();
            Ostrana::PromotMoreGamesList::Instance().readyToShow();
            Do("settle");
            Step(1);
        }
    }

    promo::PromoServer server;
};

TEST_F(AdsTest, TheFillSettingSaysWhatLoadsAndAFailedLoadDoesNotSpin) {
    // The columns are the setting, whether interstitial and banner load, and whether the rewarded
    // video loads.
    for (const auto& [fill, interstitial, video] :
         {std::tuple{"all", true, true}, {"rewarded", false, true}, {"none", false, false}, {"fail", false, false}}) {
        SCOPED_TRACE(fill);
        Fill(fill);
        const int failuresBefore = CountLogged("InterstitialAdLoadFailedEvent");
        Services();
        EXPECT_FALSE(Services().IsInterstitialAdReady());
        Step(10);
        EXPECT_EQ(Services().IsInterstitialAdReady(), interstitial);
        EXPECT_EQ(Services().IsBannerAdReady(), interstitial);
        EXPECT_EQ(Services().IsRewardAdReady(), video);
        // The count is exact: two failures in ten seconds, where a retry on each frame would log
        // hundreds.
        EXPECT_EQ(CountLogged("InterstitialAdLoadFailedEvent") - failuresBefore, interstitial ? 0 : 2);
        EXPECT_FALSE(Shows("SAMPLE AD"));
    }
    Fill("plenty");
    Services();
    ExpectError("ads.fill");
}

TEST_F(AdsTest, TheNetworkIsStartedUnderTheProgramsVersion) {
    Services();
    EXPECT_THAT(Host::Version(), testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
    EXPECT_EQ(CountLogged(fmt::format("MediationAdsManagers.Version {}: starting the ad network", Host::Version())), 1);
}

TEST_F(AdsTest, ALevelsAdLiesOverTheFadeCostsNoTimeAndKeepsTheBackKey) {
    Player().nowlevel = 2;
    Open("Cover");
    Do("call", "Cover", "OnHelp");  // Any fade will do.
    Step(0.45);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    StepFrames(2);
    const Bitmap picture = State<Device>().Capture();
    // Takes the brightest red in the picture. A fade lying over the ad would darken this too, so
    // more than 240 of 255 shows the ad on top.
    EXPECT_GT(std::ranges::max(picture.pixels, {}, &Rgba8::r).r, 240);
    Do("ad", "close");
    Step(2);

    Do("load", "ingame");
    StepFrames(2);
    ASSERT_EQ(Do("ad"), Value("interstitial"));
    // Twenty seconds under the ad must leave the level clock at exactly this value, with the pause
    // button out of reach.
    const float time = CarParkGameRule::single()->time;
    Step(20);
    EXPECT_ANY_THROW(Do("tap", "CarParkGameRule.ShowPause"));
    EXPECT_EQ(CarParkGameRule::single()->time, time);

    // Back is spent on the ad, so the exit dialog does not open. The level clock then runs down
    // again: from 60, a value between 59.3 and 59.5 would pass.
    PressBack();
    EXPECT_TRUE(Do("ad").IsNull());
    EXPECT_FALSE(FindObject("ExitGame"));
    EXPECT_NEAR(CarParkGameRule::single()->time, time - 0.6, 0.1);

    Tap("CarParkGameRule.ShowPause");
    EXPECT_EQ(Do("ad"), Value("interstitial"));
    Do("pointer", "down", 40, 300, 0);
    StepFrames();
    Do("pointer", "up", 40, 300, 0);
    Step(0.6);
    Tap("CarParkGameRule.HidePause");
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(AdsTest, AClipStandsStillWhileThePhoneIsAwayAndPaysOnlyItsLastStarter) {
    StartServices();
    int first = 0, second = 0;
    // The second request comes while the first clip is up. It cannot show a clip of its own, which
    // logs the one failure, yet its callback replaces the first, so only second is paid.
    Mediation().ShowRewardAd([&] { ++first; });
    Mediation().ShowRewardAd([&] { ++second; });
    Do("pause", true);
    // Eight seconds would run the clip out if it went on while paused. After one more second it
    // still promises the reward in 4 or 5.
    Step(8);
    Do("pause", false);
    Step(1);
    EXPECT_TRUE(Shows("Reward in 4") || Shows("Reward in 5"));
    Do("ad", "finish");
    Mediation().CompleteRewardVideo();
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    EXPECT_EQ(CountLogged("RewardedVideoAdShowFailedEvent"), 1);
}

TEST_F(AdsTest, TheBannerShowsWhileWantedAndNobodyHoldsIt) {
    Object& wish = Instantiate("Ads/BottomBanner");
    Step(0.5);
    EXPECT_TRUE(Shows("SAMPLE AD"));

    // Two holders are needed to tell a count from a flag: the release of the first leaves the
    // banner hidden, and only that of the second brings it back.
    Object& panel = Spawn(kBannerToggler);
    Object& other = Spawn(kBannerToggler);
    panel.SetActive(false);
    EXPECT_FALSE(Shows("SAMPLE AD"));
    DestroyNow(other);
    EXPECT_TRUE(Shows("SAMPLE AD"));

    Tap("SampleAd.Click");
    EXPECT_EQ(Do("ad"), Value("interstitial"));
    PressBack();
    EXPECT_EQ(CountLogged("BannerAdScreenDismissedEvent"), 1);

    wish.SetActive(false);
    EXPECT_FALSE(Shows("SAMPLE AD"));
}

TEST_F(HouseAdsTest, TheChainFallsThroughInItsOrderAsEachSourceIsTakenAway) {
    // Empties the event list first, so the result holds just what this request logs. The 0.6
    // seconds give the chosen ad time to open and report.
    const auto request = [&](bool ignoreList, bool allowVideo = true) {
        Take("events");
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreList, "menu", allowVideo);
        Step(0.6);
        return Take("events");
    };
    AwaitPromotion();
    EXPECT_THAT(request(false), ElementsAre("menu_interstitial_popup_times_1"));
    EXPECT_EQ(Do("ad"), Value("interstitial"));

    // Without a network interstitial the list of games is next; passing true for ignoreList skips
    // it and reaches the house interstitial.
    Fill("rewarded");
    AwaitPromotion();
    EXPECT_THAT(request(false), ElementsAre("menu_house-ad_page_popup_times_1"));
    Tap("Ostrana.PromotMoreGamesList.CloseGameList");
    EXPECT_THAT(request(true), ElementsAre("menu_house_interstitial_popup_times_1"));
    EXPECT_TRUE(Find<Ostrana::PromotInterstital>());

    // A resource kind that cannot be supplied keeps PromotInterstital from becoming ready, so the
    // full-screen view takes its turn. It is set before the first question, which would start the
    // fetch. Both views share one counter that outlives the restart, hence times_2.
    const Ostrana::ResourceTypes unobtainable{static_cast<Ostrana::PromotResourceType>(99)};
    Restart();
    Manager().promotInterstitialResourceTypes = unobtainable;
    AwaitPromotion();
    EXPECT_THAT(request(true), ElementsAre("menu_house_interstitial_popup_times_2"));
    EXPECT_TRUE(Find<Ostrana::PromotFullScreenInterstital>());

    // With no promotion host left, the rewarded video is the last source, and only where the
    // caller allows video.
    options.settings.push_back("promotion.host=");
    Restart();
    AwaitPromotion();
    EXPECT_THAT(request(false, false), IsEmpty());
    EXPECT_THAT(request(false), ElementsAre("menu_reward_interstitial_popup_times_1"));
    Do("ad", "finish");
    ExpectError("Null Error rewardResultMessTarget");

    Fill("none");
    AwaitPromotion();
    EXPECT_THAT(request(false), IsEmpty());
    EXPECT_TRUE(Do("ad").IsNull());
}

TEST_F(HouseAdsTest, AutoDetectionTakesWhatIsReadyAndSplitsTheHouseKinds) {
    using enum SDKManager::InterstitialAdsType;
    Fill("none");
    AwaitPromotion();
    std::map<SDKManager::InterstitialAdsType, int> chosen;
    for (int i = 0; i < 400; ++i) ++chosen[Services().DetectTargetAdType(InterstitialAd)];
    EXPECT_EQ(chosen[InterstitialAd], 0);
    // An expected 204 of 400 is a share of 51 percent. For independent draws the standard
    // deviation is about 10, so a margin of 40 makes chance failures very rare.
    EXPECT_NEAR(chosen[FullScreenInterstitialHouseAd], 204, 40);

    options.settings.push_back("promotion.host=");
    Fill("all");
    StartServices();
    EXPECT_EQ(Services().DetectTargetAdType(FullScreenInterstitialHouseAd), InterstitialAd);
}

TEST_F(HouseAdsTest, ThePromotionBannerStandsInForTheNetworksOrReplacesItOnRequest) {
    Fill("none");
    Instantiate("Ads/BottomBanner");
    AwaitPromotion();
    EXPECT_TRUE(OstranaManagers::IsInShowingBanner());
    EXPECT_EQ(OstranaManagers::preBannerShowOptions().Position, Ostrana::PromotBannerPosition::Botton);
    Spawn(kBannerToggler);
    StepFrames(2);
    EXPECT_FALSE(OstranaManagers::IsInShowingBanner());

    Fill("all");
    // This component asks for the promotion banner although the network has one; once it is gone,
    // the plain wish gets the network's again.
    Object& forced = Spawn(R"({"SDKBannerAdComponent": {"promotBannerOption": "ForcePromotBanner"}})");
    AwaitPromotion();
    EXPECT_TRUE(OstranaManagers::IsInShowingBanner());
    EXPECT_FALSE(Shows("SAMPLE AD"));
    DestroyNow(forced);
    Instantiate("Ads/BottomBanner");
    Step(0.5);
    EXPECT_FALSE(OstranaManagers::IsInShowingBanner());
    EXPECT_TRUE(Shows("SAMPLE AD"));
}

// The promotion banner is the larger of the two.
TEST_F(HouseAdsTest, NoBannerCoversAControl) {
    const auto expectClear = [&](const char* root) {
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            Do("resize", width, height);
            Step(0.2);
            // Without a banner the checks below would prove nothing. ASSERT leaves only the
            // lambda, so the test itself goes on.
            ASSERT_TRUE(OstranaManagers::IsInShowingBanner());
            const Rect banner = ScreenBounds(FindObject("PromotBanner/Strip")->transform());
            for (Control* control : FindObject(root)->GetAllInChildren<Control>()) {
                const Rect bounds = ScreenBounds(control->transform());
                // Two boxes overlap when the larger minimum lies below the smaller maximum on both
                // axes. A banner from 0 to 100 and a control from 100 to 180 give 100 < 100, so
                // touching edges pass.
                EXPECT_FALSE(
                    glm::all(glm::lessThan(glm::max(banner.min, bounds.min), glm::min(banner.max, bounds.max))))
                    << control->object().Path() << " at " << width;
            }
        }
    };
    Fill("none");
    Open("Cover");
    AwaitPromotion();
    expectClear("Screen");

    Player().nowlevel = 2;
    for (const auto& [ending, panel] : {std::pair{"MissionComplete", "Win"}, {"OutSide", "Fail"}}) {
        Do("load", "ingame");
        Do("drive", 2);
        Do("post", ending);
        Do("drive", 10);
        Step(1);
        Do("drive", 2);
        Step(4);
        expectClear(panel);
    }
}

TEST_F(AdsTest, WithNoPromotionHostOrADeadOneALaterStartReachesTheTitleInFiveSeconds) {
    AllowErrors(
        "RequestPromotFlagFail:www.Error:Couldn't connect to server");  // the promotion library on the dead host
    Do("pref", "hasStartUpBefore", 1);
    for (const char* setting : {"promotion.host=", "promotion.host=127.0.0.1"}) {
        options.settings.insert(options.settings.end(), {setting, "promotion.port=9"});
        Restart("");
        EXPECT_TRUE(game().StepUntil([] { return Scenes::ActiveName() == "Cover"; }, 5)) << setting;
    }
}

TEST_F(AdsTest, TheAutopilotTapsItsWayThroughTheAds) {
    Open("Cover");
    Do("load", "ingame");
    // The ad at the start of the level has been closed by the end of the drive, which is the one
    // event, and the ad that comes with the win is still up.
    EXPECT_EQ(Do("drive", 300), Value("won"));
    EXPECT_EQ(CountLogged("InterstitialAdClosedEvent"), 1);
    EXPECT_EQ(Do("ad"), Value("interstitial"));
    Do("drive", 1);
    Step(3.5);
    Tap("CarParkGameRule.OnNextLevel");
    AwaitScene("Garage");
}

TEST_F(HouseAdsTest, AnAdButtonFollowsTheKindItWantsOrAnyKind) {
    Fill("none");
    // With detection off the button goes by adType alone, and as the network fills nothing it
    // shows its noAvailableStateItems, whatever the promotion has ready.
    Spawn(R"({"template": "UI/Screen", "children": [
        {"template": "UI/Button", "Button": {"onClick": "InterstitialAdStateButton.ShowInterstitialAds"},
         "InterstitialAdStateButton": {"adType": "InterstitialAd", "autoDetectAdStateAndChangeType": false,
                                       "availableStateItems": ["Ready"], "noAvailableStateItems": ["Waiting"]}},
        {"template": "UI/Label", "name": "Ready", "at": [0, 200], "Text": {"text": "ready"}},
        {"template": "UI/Label", "name": "Waiting", "at": [0, 200], "Text": {"text": "waiting"}}]})");
    AwaitPromotion();
    EXPECT_THAT(Take("texts"), testing::AllOf(testing::Contains("waiting"), testing::Not(testing::Contains("ready"))));
    Tap("InterstitialAdStateButton.ShowInterstitialAds");

    The<InterstitialAdStateButton>().autoDetectAdStateAndChangeType = true;
    StepFrames();
    EXPECT_TRUE(Shows("ready"));
    EXPECT_FALSE(Shows("waiting"));
    EXPECT_FALSE(Find<Ostrana::PromotItem>());
    Tap("InterstitialAdStateButton.ShowInterstitialAds");
    EXPECT_TRUE(Find<Ostrana::PromotItem>());
}

TEST_F(HouseAdsTest, ThePanelButtonOpensTheNewsPanel) {
    Do("spawn", "Ads/NewsPanel");
    Spawn(R"({"template": "UI/Screen", "children": [
        {"template": "UI/Button", "InterstitalHouseAdPanelButton": {"showMoreGamesWhileNoReady": false}}]})");
    StepFrames();
    EXPECT_FALSE(FindObject("News"));
    Tap("InterstitalHouseAdPanelButton");
    EXPECT_TRUE(FindObject("News"));
}

TEST_F(HouseAdsTest, TheRetiredBannerSwitchesItselfOffAndOpensOnlyASafeLink) {
    Object& object = Spawn(R"({"name": "Old", "Image": {}, "houseadnew": {"image": "."}})");
    ExpectError("Old should be delete :");
    EXPECT_FALSE(object.IsActive());

    object.SetActive(true);
    auto& banner = object.Require<houseadnew>();
    // The address already has a query, so givelink=1 must be joined to it, as in ?id=7&givelink=1.
    banner.bannerUrl = server.Url("/media/banner?id=7");
    // The server's reply is the link to open, so settle has to let it in before the opened links
    // are read.
    const auto click = [&](const char* reply) {
        server.SetReply("/media/banner", reply);
        banner.OnClick();
        Do("settle");
        Step(0.1);
        return Take("opened");
    };
    EXPECT_THAT(click("https://games.example/a"), IsEmpty()) << "it shows no picture";

    banner.image->sprite = Resources::Load<Texture>("UI/Card");
    EXPECT_THAT(click("https://games.example/a\n"), ElementsAre("https://games.example/a"));
    EXPECT_EQ(server.Requests("/media").at(0).query.at("givelink"), "1");
    EXPECT_THAT(click("file:///etc/passwd"), IsEmpty());
    ExpectError("Refused to open");
}

}  // namespace
}  // namespace nextstop
