#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/scene/Scenes.h"

namespace nextstop {

/// The scene between scenes: it sets game time running again and brings in the target under a progress bar.
class Loading : public Component {
public:
    static void Describe(Description<Loading>& d);

    /// Fades to the loading scene, which then loads `sceneName`. During a fade it only replaces the target.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene = "Loading");
    /// The last target.
    static std::string& loadName();

    /// Load in the background; otherwise wait `keepTime` seconds and change by a fade.
    bool isAsync = true;
    float keepTime = 0;
    Ref<Image> fillImage;

    void StartLoadScene();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine LoadTarget();

    std::shared_ptr<SceneLoad> async;
    int progress = 0;  ///< percent
    float value = 0;
    float totleTime = 0;
    bool isStart = false;
};

/// Names the moving parts of the loading scene.
class LoadingAnimate : public Component {
public:
    static void Describe(Description<LoadingAnimate>& d);

    Ref<Loading> loading;
    Ref<Object> car;
};

}  // namespace nextstop
