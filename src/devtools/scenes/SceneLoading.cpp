/*
 * Loads scenes by name and shows how far a background load has come. LoadScene starts the load and
 * keeps it in `loadingAsync`, from which OnFrame sets the bar, the percentage and whether their
 * root is shown. That root also decides the way of loading: with one set, LoadScene works in the
 * background, and without one it loads directly.
 */
#include "devtools/scenes/SceneLoading.h"

#include "platform/app/Application.h"
#include "platform/reflect/Text.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

/// Seconds of real time for which a background load is held, so that its progress can be seen.
constexpr float kHoldTime = 1;

/// `scene` is a name or a build index.
std::string NameOf(const Value& scene) {
    // A value that is not text is read as an index and turned into its name, so the loads deal
    // with names alone.
    return scene.IsText() ? scene.AsText() : Scenes::NameAt(FromValue<int>(scene));
}

}  // namespace

void SceneLoading::Describe(Description<SceneLoading>& d) {
    using Self = SceneLoading;
    d.Field("loadingProcessInfoRoot", &Self::loadingProcessInfoRoot)
        .Field("loadingPercentText", &Self::loadingPercentText)
        .Field("loadingSprite", &Self::loadingSprite)
        .Field("sceneListPrefa", &Self::sceneListPrefa)
        .Field("changeButton", &Self::changeButton)
        .ReadOnly("loadingAsync", &Self::loadingAsync);
    // LoadLevel and LoadLevelAsync go straight to Scenes. They leave `loadingAsync` as it is, so
    // OnFrame shows no progress for them.
    d.Method("LoadScene",
             [](Self& self, const Value& nameOrSelector) { self.LoadScene(DropDownItem::TextOf(nameOrSelector)); })
        .Method("Reload", &Self::Reload)
        .Method("QuitGame", [](Self&) { Application::Current().Quit(); })
        .Method("GetCurrentSceneName", &Scenes::ActiveName)
        .Method("LoadLevel", [](Self&, const Value& scene) { Scenes::Load(NameOf(scene)); })
        .Method("LoadLevelAsync", [](Self&, const Value& scene) { return Scenes::LoadInBackground(NameOf(scene)); });
}

void SceneLoading::OnFirstFrame() {
    if (sceneListPrefa) {
        DropDownItem::Init(sceneListPrefa->sceneList, Scenes::ActiveName(), changeButton);
        DropDownItem::AddListener(
            *this, [this](DropDownItem& selector) { LoadScene(selector.GetValue()); }, changeButton);
    }
    if (loadingSprite) loadingSprite->fillAmount = 0;
}

void SceneLoading::OnFrame() {
    if (!loadingProcessInfoRoot) return;
    // No load and a finished one are treated alike: the bar is emptied, the text cleared and the
    // root hidden.
    const bool loading = loadingAsync && !loadingAsync->isDone;
    const float progress = loading ? loadingAsync->progress : 0;
    if (loadingSprite) loadingSprite->fillAmount = progress;
    // A progress of 0.5 reads "50.00%".
    if (loadingPercentText) loadingPercentText->text = loading ? fmt::format("{:.2f}%", progress * 100) : "";
    loadingProcessInfoRoot->SetActive(loading);
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    const bool inBackground = loadingProcessInfoRoot != nullptr;
    Log::Error("ApplicationLoadLevel -> {} -> isAsync{} Time {}", sceneName.empty() ? "index0" : "name" + sceneName,
               ToText(inBackground), RealTimeText());

    // An empty name stands for the scene at index 0.
    const std::string name = sceneName.empty() ? Scenes::NameAt(0) : sceneName;
    if (inBackground) {
        loadingAsync = Scenes::LoadInBackground(name);
        // Holds the new scene back until the delayed call below, however soon it is ready.
        loadingAsync->allowActivation = false;
        // The call keeps its own handle, so it still releases this load if another LoadScene has
        // replaced `loadingAsync` by then.
        Tweens::DelayedCall(kHoldTime, [load = loadingAsync] { load->allowActivation = true; });
    } else {
        // Forgets an earlier background load, so that the described field does not go on showing
        // it.
        loadingAsync = nullptr;
        Scenes::Load(name);
    }
}

}  // namespace nextstop
