/*
 * Plays the logos while a background load brings in the next scene, and holds that scene back
 * until both are ready. OnFirstFrame starts the logo tweens and, after a short delay, the
 * LoadNextScene routine; the two meet in hasFinishLogo, which the tweens set and the routine polls
 * each frame. The routine then asks the list of games to show or lets the scene in itself, and ads
 * go through CheckShowAd. Whichever path runs has to set async->allowActivation, or the next scene
 * stays held back.
 */
#include "shell/start/SplashScreen.h"

#include "core/time/TimeManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Event.h"
#include "platform/scene/Instantiate.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tweens.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "services/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "shell/back/ExitGame.h"

namespace nextstop {
namespace {

constexpr int kTitleBuildIndex = 1;
constexpr float kLogoGrowth = 1.1f;
// Of a background load.
constexpr float kPreloadedProgress = 0.8f;
constexpr float kHeldProgress = 0.9f;

}  // namespace

void SplashImage::Describe(Description<SplashImage>& d) {
    d.Field("splashSprite", &SplashImage::splashSprite)
        .Field("initColor", &SplashImage::initColor)
        .Field("showColor", &SplashImage::showColor)
        .Field("showDuration", &SplashImage::showDuration)
        .Field("keepDuration", &SplashImage::keepDuration)
        .Field("hideDuration", &SplashImage::hideDuration)
        .Field("hideColor", &SplashImage::hideColor)
        .Field("useScale", &SplashImage::useScale);
}

void SplashScreen::Describe(Description<SplashScreen>& d) {
    using Self = SplashScreen;
    d.Field("menuAnalyticsName", &Self::menuAnalyticsName)
        .Field("showPromotMoreGameList", &Self::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &Self::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &Self::additionPreloadSceneDelay)
        .Field("preloadScene", &Self::preloadScene)
        .Field("firstStartUpScene", &Self::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &Self::prefsKey_hasStartUpBefore)
        .Field("splashImage", &Self::splashImage)
        .Field("splashAnims", &Self::splashAnims);
    d.ReadOnly("async", &Self::async)
        .State("hasFinishLogo", &Self::hasFinishLogo)
        .State("awaitingMoreGames", &Self::awaitingMoreGames)
        .State("hasStartUpBefore", &Self::hasStartUpBefore, &Self::SetHasStartUpBefore);
    // Called by name, without a callback, it goes through ChangeScene, which despite its name only
    // marks the logos as finished.
    d.Method("ShowLogo", [](Self& self) { self.ShowLogo([&self] { self.ChangeScene(); }); })
        .Method("CopyObj", &CopyObj)
        .Method("Load_Scene", &Self::Load_Scene)
        .Method("CheckShowAd", &Self::CheckShowAd)
        .Method("ChangeScene", &Self::ChangeScene);
}

bool SplashScreen::hasStartUpBefore() const {
    return Preferences::GetInt(prefsKey_hasStartUpBefore) == 1;
}

void SplashScreen::SetHasStartUpBefore(bool started) {
    Preferences::SetInt(prefsKey_hasStartUpBefore, started);
}

void SplashScreen::OnFirstFrame() {
    Ostrana::PromotMoreGamesList::Instance().InitWithCheckTimeout();
    // Read before Load_Scene runs, because that routine marks the game as started.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    SDKManager::Instance();
    TimeManager::SetScale(1);
    ShowLogo([this] { hasFinishLogo = true; });
    // One second with no logo or a single one, a tenth with two or more.
    CallLater("Load_Scene", splashAnims.size() < 2 ? 1 : 0.1f);
}

void SplashScreen::OnFrame() {
    if (awaitingMoreGames && Input::BackPressed()) CheckExitGame::CloseMoreGamesList();
}

void SplashScreen::ShowLogo(std::function<void()> callBack) {
    hasFinishLogo = false;
    const Tween fades = Tweens::Sequence(*this), growth = Tweens::Sequence(*this);
    // The last logo is told by its address, so two equal entries are no trouble; the loop must
    // keep taking references. Fades and growth are separate sequences, so they run side by side.
    // With default durations the fades of two logos take 1.5 + 1 = 2.5 seconds, the last having no
    // fade-out.
    for (const SplashImage& logo : splashAnims) AddLogo(logo, &logo == &splashAnims.back(), fades, growth);
    fades.OnComplete(*this, std::move(callBack));
}

void SplashScreen::AddLogo(const SplashImage& logo, bool stays, const Tween& fades, const Tween& growth) {
    Object& copy = CopyObj(splashImage->object(), splashImage->object().Parent());
    auto& image = copy.Require<Image>();
    image.sprite = logo.splashSprite;
    image.color = logo.initColor;

    fades.Append(Tweens::Field(image, image.color, logo.showColor, logo.showDuration));
    fades.AppendInterval(logo.keepDuration);
    // A hideDuration of 0 adds no fade, and the logo keeps its showColor.
    if (!stays && logo.hideDuration > 0) {
        fades.Append(Tweens::Field(image, image.color, logo.hideColor, logo.hideDuration));
    }
    if (logo.useScale) {
        const float seconds = logo.showDuration + logo.keepDuration + logo.hideDuration;
        growth.Append(Tweens::Scale(copy, copy.transform().LocalScale() * kLogoGrowth, seconds));
    }
}

Object& SplashScreen::CopyObj(const Object& original, Object* parent) {
    Object& copy = Instantiate(original, parent);
    // The template may be inactive in the scene, and its copy must still show.
    copy.SetActive(true);
    return copy;
}

Routine SplashScreen::LoadNextScene() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty()) {
        // Unlike the main load, this one is not kept from activating, and isDone also ends the
        // wait.
        const auto preload = Scenes::LoadInBackground(preloadScene, Scenes::Mode::Add);
        while (preload->progress < kPreloadedProgress && !preload->isDone) co_await Wait::Seconds(1);
        co_await Wait::Seconds(additionPreloadSceneDelay);
    }

    // Has to come before the flag is set: ChooseNextScene reads it, and would otherwise never pick
    // firstStartUpScene.
    async = Scenes::LoadInBackground(ChooseNextScene());
    SetHasStartUpBefore(true);
    async->allowActivation = false;
    while (async->progress < kHeldProgress || !hasFinishLogo) co_await Wait::EndOfFrame();

    if (showPromotMoreGameList) {
        ShowMoreGames();
    } else {
        async->allowActivation = true;
        co_await Wait::EndOfFrame();
        CheckShowAd(false);
    }
}

std::string SplashScreen::ChooseNextScene() {
    if (firstStartUpScene.empty() || hasStartUpBefore()) return Scenes::NameAt(kTitleBuildIndex);
    // Reads the flag and clears it in one step, so CheckShowAd shows no ad on the way into the
    // first start-up scene.
    if (std::exchange(showSplashLoadingAd, false)) {
        Log::Info("diable showSplashLoadingAd while directly enter {}", firstStartUpScene);
    }
    return firstStartUpScene;
}

void SplashScreen::ShowMoreGames() {
    // Set before asking, so that an answer given during the call is not overwritten.
    awaitingMoreGames = true;
    const auto shown = [this] {
        awaitingMoreGames = false;
        async->allowActivation = true;
        AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
    };
    // When the list fails to show, an interstitial may take its place, while shown lets the scene
    // in without one.
    const auto failed = [this] {
        awaitingMoreGames = false;
        CheckShowAd(true);
    };
    Ostrana::PromotMoreGamesList::Instance().ShowAndCheckAfterTimeout(WhileAlive(*this, shown),
                                                                      WhileAlive(*this, failed));
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    // Describe offers this method by name, so it can be called before the load exists.
    if (async) async->allowActivation = true;
    if (showSplashLoadingAd)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}

}  // namespace nextstop
