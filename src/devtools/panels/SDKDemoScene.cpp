/*
 * Exercises ads, analytics, the rating dialog, time scale and scene loading from one demo scene. A
 * shared count links several of them: analytics tests raise it, the level index field overwrites
 * it, and ShowAd picks the kind of ad by it. Completing a level goes through the rating handler,
 * whose callback leads by ShowWinmenuButton to the rating dialog. Meanwhile OnFrame moves the dot
 * towards the last place pressed.
 */
#include "devtools/panels/SDKDemoScene.h"

#include "core/time/TimeManager.h"
#include "platform/input/Input.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rating/RatemeLevelHandler.h"
#include "shell/back/ExitGame.h"

namespace nextstop {

void SDKDemoScene::Describe(Description<SDKDemoScene>& d) {
    using Self = SDKDemoScene;
    d.Field("dot", &Self::dot)
        .Field("speed", &Self::speed)
        .Field("coverSceneName", &Self::coverSceneName)
        .Field("gameScenName", &Self::gameScenName)
        .Field("targetPosition", &Self::targetPosition)
        .Field("levelInputField", &Self::levelInputField)
        .Field("timeScaleText", &Self::timeScaleText)
        .Field("levelIndexInputField", &Self::levelIndexInputField)
        .State("count", &Self::count);
    // TestAnalytics has two forms: without an argument it sends the text of levelInputField as the
    // event.
    d.Method("ShowAd", &Self::ShowAd)
        .Method("LevelIndexChange", &Self::LevelIndexChange)
        .Method("TestAnalytics", [](Self& self) { self.TestAnalytics(self.levelInputField->GetText()); })
        .Method("TestAnalytics", &Self::TestAnalytics)
        .Method("TriggerComplete", &Self::TriggerComplete)
        .Method("ShowWinmenuButton", &Self::ShowWinmenuButton)
        .Method("ShowRateme", &Self::ShowRateme)
        .Method("ResetShowRateme", [](Self&) { Services().ResetRateme(); })
        .Method("SetTimeScaleFreeze", [](Self&) { TimeManager::SetScale(0); })
        .Method("SetTimeScaleNormal", [](Self&) { TimeManager::SetScale(1); })
        .Method("LoadCoverScene", [](Self& self) { Scenes::Load(self.coverSceneName); })
        .Method("LoadGameScene", [](Self& self) { Scenes::Load(self.gameScenName); })
        .Method("LoadLevel", [](Self&, const std::string& name) { Scenes::Load(name); })
        .Method("Reload", [](Self&) { Scenes::Load(Scenes::ActiveName()); })
        .Method("QuitGame", &ExitGame::QuitGame)
        .Method("DeleteAllPlayerPrefs", &Preferences::RemoveAll);
}

// Returns a reference, so callers can both read and assign the count. Slot is local to this
// function, so other code cannot name the type and has to come through here; the count starts at
// 0.
int& SDKDemoScene::count() {
    struct Slot {
        int count = 0;
    };
    return State<Slot>().count;
}

void SDKDemoScene::OnCreate() {
    // The active scene's name needs just to contain gameScenName: "Game" would match "Game2" as
    // well. A disabled component shows no ad.
    if (IsEnabled() && Contains(Scenes::ActiveName(), gameScenName)) ShowAd();
}

void SDKDemoScene::OnFirstFrame() {
    Log::Info("{} -> Start ", Type().name);
    Services();  // It starts fetching, so that there is an ad by the time one is asked for.
    // Starting with the dot's own position as the target keeps it still until the first press.
    if (dot) targetPosition = dot->transform().Position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count());
    if (levelIndexInputField) levelIndexInputField->SetText(std::to_string(count()));
}

void SDKDemoScene::OnFrame() {
    if (dot) {
        if (Input::PointerPressed()) targetPosition = {Input::PointerPosition(), 0};
        // The step is speed times the frame's duration, so the pace does not depend on the frame
        // rate: at speed 100, a frame of 0.02 seconds moves the dot by 2 units at most.
        dot->transform().SetPosition(MoveTowards(dot->transform().Position(), targetPosition, speed * Clock::Delta()));
    }
    if (timeScaleText) timeScaleText->text = ToText(TimeManager::scale());
}

void SDKDemoScene::ShowAd() {
    using enum SDKManager::InterstitialAdsType;
    // A count of exactly 1 gives the house ad, and any other value the ordinary one. Entering 1 as
    // the level index is therefore a way to choose it.
    Services().ShowInterstitialAds(count() == 1 ? InterstitialHouseAd : InterstitialAd);
}

void SDKDemoScene::LevelIndexChange() {
    // Text that is not a number sets the count to 0 instead of keeping the old one.
    count() = ParseInt(levelIndexInputField->GetText()).value_or(0);
}

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // The count stops at the largest int, since going past it would be undefined behaviour. It is
    // raised before sending, so a count of 4 is reported as 5; from 0, one test also makes the
    // next ShowAd pick the house ad.
    if (count() < std::numeric_limits<int>::max()) ++count();
    AnalyticsEvent::LogEventHit(eventString, "Count:", count());
}

void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler::GetInstance().CompleteLevel(levelInputField->GetText(),
                                                    WhileAlive(*this, [this] { ShowWinmenuButton(); }));
}

void SDKDemoScene::ShowWinmenuButton() {
    Log::Info("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    RatemeLevelHandler::GetInstance().ShowRatemeDialog();
}

}  // namespace nextstop
