#pragma once

#include "platform/scene/Notifications.h"
#include "shell/levels/LevelGrid.h"
#include "shell/levels/MapButton.h"
#include "shell/unlock/UnlockAllItems.h"

namespace nextstop {

/// The level-select screen: a row of maps, over the chosen one's levels or the ways to unlock it.
class _SceneSelect : public SDKComponent {
public:
    static void Describe(Description<_SceneSelect>& d);

    /// The last one created.
    static Ref<_SceneSelect>& single();

    Ref<UnlockTypePanel> unlockPanel;
    Ref<UnlockAllItems_Scenes> unlockAllScenes;
    /// The map buttons, in database order.
    std::vector<Ref<Object>> sceneList;
    Ref<_LevelSelect> levelSelect;
    Ref<Object> levels, buyUnlock;
    /// Optional; describes the chosen map.
    Ref<Text> infoText;

    std::vector<std::shared_ptr<SceneData>> sceneDatas;
    std::vector<Ref<_SceneButton>> sceneButtons;
    Ref<_SceneButton> nowButton;

    /// Shows the maps as they stand. At first the saved map is the chosen one.
    void InitSceneItems();
    void ChooseScene(const Notification& note);

    void OnBuy();
    void BuyYes();
    void UnlockSceneSuccess();
    void OnBack();
    void OnClickWatchVideo(SDKComponent& target);
    void FreshUnlockAllItem();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace nextstop
