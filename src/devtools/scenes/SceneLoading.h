#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Scenes.h"
#include "ui/controls/DropDownItem.h"

namespace nextstop {

/// The scenes that a SceneLoading offers.
class SceneLoadingList : public Component {
public:
    static void Describe(Description<SceneLoadingList>& d) { d.Field("sceneList", &SceneLoadingList::sceneList); }

    std::vector<std::string> sceneList;
};

/// A developer's drop-down that loads any scene.
class SceneLoading : public Component {
public:
    static void Describe(Description<SceneLoading>& d);

    /// With one, scenes load in the background while it shows their progress.
    Ref<Object> loadingProcessInfoRoot;
    Ref<Text> loadingPercentText;
    Ref<Image> loadingSprite;
    Ref<SceneLoadingList> sceneListPrefa;
    std::vector<Ref<DropDownItem>> changeButton;

    /// An empty name is the first scene of the build.
    void LoadScene(const std::string& sceneName);
    void Reload() { LoadScene(Scenes::ActiveName()); }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::shared_ptr<SceneLoad> loadingAsync;
};

}  // namespace nextstop
