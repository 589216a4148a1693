/*
 * Carries a target scene name across the change to the loading scene, then brings that scene in.
 * LoadScene stores the name in shared state, because the component that reads it belongs to the
 * scene still to come. There OnFirstFrame either schedules the background load, whose progress
 * OnFrame shows, or leaves OnFrame to count keepTime down and start a fade.
 */
#include "core/flow/Loading.h"

#include "core/flow/ChangeScene.h"
#include "core/flow/FadeEffect.h"
#include "core/time/TimeManager.h"

namespace nextstop {
namespace {

/// Where the player goes when there is no target, or it cannot be loaded: this scene has no other way out.
constexpr char kTitleScene[] = "Cover";

}  // namespace

void Loading::Describe(Description<Loading>& d) {
    d.Field("isAsync", &Loading::isAsync).Field("keepTime", &Loading::keepTime).Field("fillImage", &Loading::fillImage);
    d.State("loadName", &Loading::loadName)
        .ReadOnly("async", &Loading::async)
        .State("progress", &Loading::progress)
        .State("value", &Loading::value)
        .State("totleTime", &Loading::totleTime)
        .State("isStart", &Loading::isStart);
    d.Method("LoadScene", &Loading::LoadScene).Method("StartLoadScene", &Loading::StartLoadScene);
}

void LoadingAnimate::Describe(Description<LoadingAnimate>& d) {
    d.Field("loading", &LoadingAnimate::loading).Field("car", &LoadingAnimate::car);
}

std::string& Loading::loadName() {
    struct Target {
        std::string name;
    };
    return State<Target>().name;
}

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    // Checked before anything changes, so an unknown name leaves the earlier target and the
    // present scene as they are.
    if (!Scenes::Exists(sceneName)) {
        Log::Error("Loading a scene: there is no scene \"{}\"", sceneName);
        return;
    }
    loadName() = sceneName;
    ChangeScene::StartChange(loadingScene);
}

void Loading::OnFirstFrame() {
    TimeManager::SetScale(1);
    // keepTime itself is counted down, so the full length is kept for the fraction: 0.5 s left of
    // 2 gives a value of 0.75.
    totleTime = keepTime;
    if (loadName().empty()) loadName() = kTitleScene;
    // Called by name, so the text must match the method listed in Describe.
    if (isAsync) CallLater("StartLoadScene", 1);
}

void Loading::StartLoadScene() {
    isStart = true;
    StartRoutine(LoadTarget());
}

Routine Loading::LoadTarget() {
    async = Scenes::LoadInBackground(loadName());
    while (!async->isDone) co_await Wait::NextFrame();
    // Had it worked, this scene would be gone by now.
    Scenes::Load(kTitleScene);
}

void Loading::OnFrame() {
    if (isAsync) {
        // Null until the delayed call has started the load.
        if (!async) return;
        value = async->progress;
        // The fraction is cut off, so 0.456 shows as 45.
        progress = static_cast<int>(value * 100);
        if (fillImage) fillImage->fillAmount = value;
    } else if (keepTime <= 0) {
        // Reached again on each frame until the scene changes; FadeEffect drops the repeats while
        // its fade runs. A keepTime of 0 comes straight here and skips the division below.
        FadeEffect::DoChangeScene(loadName(), 0.5f, 0.2f);
    } else {
        keepTime -= Clock::Delta();
        value = 1 - keepTime / totleTime;
    }
}

}  // namespace nextstop
