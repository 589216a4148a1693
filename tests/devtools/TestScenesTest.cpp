/*
 * Opens the developer scenes and presses their buttons as a tester would, then reads the result
 * from the texts on screen, the stored preferences or the managers behind them. One suite walks
 * from the menu to each scene and back, another presses each control in a fresh game, and the
 * remaining tests follow one scene in detail. Open, Tap and Live let time pass after each action,
 * so the checks that follow see its outcome.
 */
#include <fstream>

#include "core/time/TimeManager.h"
#include "devtools/panels/LogApplicationPath.h"
#include "devtools/panels/MedaiPlayerTestDemo.h"
#include "devtools/scenes/SceneLoading.h"
#include "promotion/PromotionTest.h"
#include "promotion/cache/PromotCache.h"
#include "services/ads/BannerComponents.h"
#include "services/ads/MediationAdsManagers.h"

namespace nextstop {
namespace {

using testing::HasSubstr;

class TestScenes : public Ostrana::PromotionTest {
protected:
    TestScenes() {
        // Added before the tests call Open, whose restart brings up the ads with this setting.
        options.settings.push_back("ads.fill=all");
        // These panels write their traces at the error level.
        for (const char* trace :
             {"ApplicationLoadLevel", "ScanVideoFile", "ChangeMuteState", "MoreGamesList_Init", "MoreGameList_Show"})
            AllowErrors(trace);
    }

    void Open(const std::string& scene) {
        Restart(scene);
        Live(1.5);
    }
    // Taps in the given order, with half a second after each for panels and drop-downs to open
    // before the next name is looked up.
    void Tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Do("tap", control);
            Live(0.5);
        }
    }
    // All texts on screen as one JSON string, so a check can look for a phrase without knowing its
    // label. A quote in a phrase marks the start or end of a text.
    std::string Shown() { return ToJson(Do("texts")); }

    /// The buttons and toggles that the scene shows of its own, but the way back and the choices of folded drop-downs.
    static std::vector<Ref<Control>> Controls() {
        std::vector<Ref<Control>> controls = FindAll<Control>();
        std::erase_if(controls, [](Control* control) {
            const std::string& root = control->object().Root().name;
            const bool isOwn = root == "Page" || root == "Screen" || root == "OverTheBox";
            const bool isPressed = control->Type().IsA("Button") || control->Type().IsA("Toggle");
            return !isOwn || !isPressed || control->object().Parent()->name == "List";
        });
        return controls;
    }
};

TEST_F(TestScenes, TheMenuLeadsToEachSceneAndBack) {
    Open("DevMenu");
    // Loops over a copy, because the list component belongs to the menu scene and goes away when
    // the first scene is opened.
    for (const std::string& scene : std::vector(The<SceneLoadingList>().sceneList)) {
        if (scene == "DevMenu") continue;
        Do("tap", "Panel/" + scene);
        Live(2);
        // Stops the test at once, since the next tap would otherwise look for a button in the
        // wrong scene.
        ASSERT_EQ(Scenes::ActiveName(), scene);
        Tap({"ToMenu"});
        ASSERT_EQ(Scenes::ActiveName(), "DevMenu") << scene;
    }
}

class EachTestScene : public TestScenes, public testing::WithParamInterface<const char*> {};

// Each control in a fresh game, since many open something that covers the rest.
TEST_P(EachTestScene, EveryControlCanBePressed) {
    const auto open = [&] {
        Restart(GetParam());
        Step(1.1);
    };
    open();
    const size_t count = Controls().size();
    // A scene that failed to build would show hardly any controls, and the loop would pass without
    // testing much.
    ASSERT_GT(count, 1u);
    // The scene is opened again after each press, which brings back the same controls in the same
    // order, so the index i still points at the next one.
    for (size_t i = 0; i < count; ++i, open()) {
        // The list is a temporary, but the reference is to the control itself, which lives in the
        // scene.
        const Control& control = *Controls().at(i);
        // Path is read before the tap, which may destroy the control or leave its scene.
        SCOPED_TRACE(fmt::format("control {}, {}", i, control.object().Path()));
        // Tapped by id, because two controls may share a name.
        EXPECT_NO_THROW(Do("tap", control.Id()));
        Step(0.2);
    }
}

// The scene name becomes the test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Developer, EachTestScene,
                         testing::Values("AdsTest", "AnalyticsTest", "BannerTest", "CacheTest", "DailyRewardTest",
                                         "MediaTest", "MessageBoxTest", "Practice", "PromotionTest", "Ride",
                                         "Workbench"),
                         [](const auto& scene) { return scene.param; });

TEST_F(TestScenes, TheAdConsoleFollowsAVideoAndABanner) {
    Open("AdsTest");
    // Another listener to the wrapper's lines, which the panel must leave alone.
    std::vector<std::string> heard;
    Object& ear = Object::Create("Ear");
    // The listener must outlive the change to the menu further down, where the panel itself is
    // gone.
    ear.KeepAcrossScenes();
    Mediation().additionLogInfo.Listen(ear, [&](const std::string& line) { heard.push_back(line); });
    Tap({"Rewarded video"});
    Do("ad", "finish");
    Tap({"AdsTestDemo.ShowBannerAd", "Refetch"});
    Live(1);
    EXPECT_THAT(Shown(), HasSubstr("--> OnRewardAdCompleted"));
    EXPECT_TRUE(MediationAdsManagers::IsInShowingBanner());
    EXPECT_FALSE(Mediation().autoRefetchWhileFetchFail);
    Tap({"Destroy", "ToMenu"});
    Mediation().showDebugLog = true;
    // Drops the lines of the ads above, so the check can ask for exactly one line.
    heard.clear();
    Mediation().validateIntegration();
    // The panel has been closed by now, and this other listener must still get the line, once.
    EXPECT_THAT(heard, testing::ElementsAre(HasSubstr("validateIntegration")));
}

TEST_F(TestScenes, TheCountGoesWithEventsAndChoosesTheAd) {
    Open("AnalyticsTest");
    Tap({"Send event", "Reload"});
    // Leaves time for the events to be sent.
    Live(10);
    EXPECT_THAT(ToJson(Do("events")), testing::AllOf(HasSubstr("my_event"), HasSubstr("Change_Scene")));
    // One event was sent before the reload, so the count has survived the new scene. The second
    // one below brings it to 2, for which the interstitial is chosen.
    EXPECT_EQ(Do("get", "SDKDemoScene", "count"), Value(1));
    Tap({"Send event", "Show ad"});
    EXPECT_EQ(Do("ad"), Value("interstitial"));
    Do("ad", "close");
    // Leaving a frozen scene must put the time scale back, or the menu would stand still.
    Tap({"Freeze", "ToMenu"});
    EXPECT_EQ(TimeManager::scale(), 1);
}

TEST_F(TestScenes, TheSelectorsMoveTheBanner) {
    Open("BannerTest");
    Tap({"BOTTOM", "TOP", "None", "ForcePromotBanner"});
    // TOP was tapped after BOTTOM, so it is the position that remains.
    EXPECT_EQ(MediationAdsManagers::preBannerPosition(), BannerPosition::TOP);
    EXPECT_EQ(Services().specialPromotBannerOptionBanenr, &The<SDKBannerAdComponent>().object());
}

TEST_F(TestScenes, ThePromotionPanelAsksAsAnotherGame) {
    Open("PromotionTest");
    // Taken before the change of bundle, so that just the requests it causes are counted.
    const int asked = Count("/game/promote/enable");
    FindObject("NewBundle")->Require<InputField>().SetText("example.other");
    // The same name is added twice but listed once: with the two nextstop entries that makes
    // three. Choosing the rocket then causes a single new request.
    Tap({"Add", "Add", "example.nextstop.bus", "example.nextstop.rocket"});
    EXPECT_EQ(FindObject("Bundle")->Require<DropDownItem>().itemList.size(), 3u);
    EXPECT_EQ(Ostrana::Manager().bundle(), "example.nextstop.rocket");
    EXPECT_EQ(Count("/game/promote/enable"), asked + 1);

    Tap({"OstranaDemo.SendEmail"});
    EXPECT_THAT(ToJson(Do("opened")), HasSubstr("mailto:help@example.com"));
    Tap({"List: when ready"});
    Live(8);
    Do("call", "Ostrana.PromotMoreGamesList", "CloseGameList");
    Live(1);
    EXPECT_THAT(Shown(), HasSubstr("Show MoreGameList With forceTimeOut:False Success"));
}

TEST_F(TestScenes, OnlyPlainNamesAreCopiedIntoTheCache) {
    Open("CacheTest");
    // The first path leaves the folder, the second names no file and the third is good, so each
    // way through the copy is taken once.
    The<LogApplicationPath>().ItemPaths = {"../data/project.json", "missing.png", "icon.png"};
    Tap({"Cache the samples"});
    Live(2);
    // The parts must appear in this order. The final count is 3, so refused and failed items are
    // counted too.
    EXPECT_THAT(Shown(), testing::ContainsRegex(
                             "not a plain file name.*www.error.*Write ToCache File :.*End ToCache Item Count:3"));
    EXPECT_EQ(std::filesystem::file_size(Cache() / "icon.png"),
              std::filesystem::file_size(SampleMediaFolder() / "icon.png"));
    // This path lies beside the cache folder, so it shows that nothing was written outside.
    EXPECT_FALSE(exists(Cache() / "../data"));
}

TEST_F(TestScenes, AVideoIsFoundAndPlayed) {
    Open("MediaTest");
    // The extension is in capitals, which the scan must accept as a video.
    std::filesystem::copy_file(SampleMediaFolder() / "video.mp4", Ostrana::PromotCache::CachesDir() + "Clip.MP4");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the scan.
    std::ofstream(Ostrana::PromotCache::CachesDir() + "notes.txt") << "no video";
    Tap({"MedaiPlayerTestDemo.ChangeToCacheDir", "Slot2"});
    auto& demo = The<MedaiPlayerTestDemo>();
    EXPECT_EQ(demo.videoFiles, std::vector<std::string>{"Clip.MP4"});
    // With one video found, the second slot has nothing to prepare.
    EXPECT_THAT(Shown(), HasSubstr("isPrepared False"));

    Tap({"Slot1", "Mute", "Pause"});
    EXPECT_THAT(Shown(),
                testing::AllOf(HasSubstr("texture size 640.360"), HasSubstr("isPaused True"), HasSubstr("mute :True")));
    // Faster doubles 1 to 2, while 4 starts over at 0.5. So does 3, whose double would be 6.
    for (const auto& [from, to] : {std::pair{1.0f, 2.0f}, {4, 0.5f}, {3, 0.5f}}) {
        demo.SetSpeed(from);
        Tap({"Faster"});
        EXPECT_EQ(demo.scrMedia->playbackSpeed, to);
    }
}

TEST_F(TestScenes, TheMessageBoxAnswersInPlace) {
    Open("MessageBoxTest");
    // The path picks the No inside Answers, whatever else has that name.
    Tap({"Yes or no", "Answers/No", "Get it"});
    EXPECT_THAT(Shown(), HasSubstr("You click No"));
    Tap({"CLOSE BOX", "Two options", "Cancel"});
    EXPECT_THAT(Shown(), HasSubstr("You just give up!"));
}

TEST_F(TestScenes, SkippedDaysContinueTheRow) {
    // A fixed date, so that the day numbers below do not depend on when the test runs.
    options.date = std::chrono::year(2025) / 1 / 1;
    Open("DailyRewardTest");
    Tap({"Open the panel", "Claim", "Panel/Close"});
    EXPECT_EQ(Do("pref", "HasGotReward"), Value(1));
    // The stored day reads 1 after the first tap and 366 after the second, across the turn of the
    // year. The claim that follows must still be granted, and it stores 1 again, the day of the
    // year of 1 January.
    for (const int day : {1, 366}) {
        Tap({"One day later"});
        EXPECT_EQ(Do("pref", "NowDay"), Value(day));
    }
    Tap({"Open the panel", "Claim"});
    EXPECT_EQ(Do("pref", "HasGotReward"), Value(1));
    EXPECT_EQ(Do("pref", "NowDay"), Value(1));
}

TEST_F(TestScenes, TheWorkbenchShowsWhatItsToolsDo) {
    Open("Workbench");
    Tap({"Search", "Named crate", "Right half", "Capture", "Clear"});
    // The quote after Crate2 ends the text, so no further result may follow it.
    EXPECT_THAT(Shown(), testing::AllOf(HasSubstr("Results: Crate2\""), HasSubstr("depths: 0, 1, 2, 0, 1")));
    // Clear has removed the tower, so the nested blocks found below were made by Rebuild.
    EXPECT_EQ(FindObject("Tower/Block"), nullptr);
    Tap({"Rebuild"});
    EXPECT_NE(FindObject("Tower/Block/Block/Ball"), nullptr);
}

}  // namespace
}  // namespace nextstop
