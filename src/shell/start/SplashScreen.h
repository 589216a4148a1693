#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace nextstop {

/// One logo of the splash. Durations are seconds.
struct SplashImage {
    static void Describe(Description<SplashImage>& d);

    std::shared_ptr<Texture> splashSprite;
    Color initColor = kClear, showColor = kWhite, hideColor = kClear;
    float showDuration = 0.5f, keepDuration = 0.5f, hideDuration = 0.5f;
    /// Grows by a tenth over its whole time.
    bool useScale = false;
};

/// The first scene: starts the services, and shows the logos while the next scene loads behind them.
class SplashScreen : public Component {
public:
    static void Describe(Description<SplashScreen>& d);

    std::string menuAnalyticsName = "splashscreen";
    /// Never on the very first start.
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    /// Added to this scene before the main load, which then waits that many seconds more.
    std::string preloadScene;
    float additionPreloadSceneDelay = 1;
    /// Takes the title's place on the very first start.
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    /// Copied for each logo.
    Ref<Image> splashImage;
    std::vector<SplashImage> splashAnims;

    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool started);

    /// The last logo stays.
    void ShowLogo(std::function<void()> callBack);
    static Object& CopyObj(const Object& original, Object* parent);
    void Load_Scene() { StartRoutine(LoadNextScene()); }
    /// Lets the next scene in, with a full-screen ad when the splash is set to show one.
    void CheckShowAd(bool ignoreMoreGameList);
    void ChangeScene() { hasFinishLogo = true; }

    void OnFirstFrame() override;
    /// The back key closes the list of games, which lets the title in.
    void OnFrame() override;

private:
    void AddLogo(const SplashImage& logo, bool stays, const Tween& fades, const Tween& growth);
    Routine LoadNextScene();
    std::string ChooseNextScene();
    void ShowMoreGames();

    std::shared_ptr<SceneLoad> async;
    bool hasFinishLogo = false;
    /// From asking the list of games to show until it answers.
    bool awaitingMoreGames = false;
};

}  // namespace nextstop
