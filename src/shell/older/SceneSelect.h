#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/scene/Notifications.h"
#include "shell/levels/MapButton.h"
#include "shell/older/LevelListMaker.h"

namespace nextstop {

/// A map in the older map scene. The chosen one fills the scene's "BigView", "BigText" and "BigLock".
class SceneButton : public MapButton {
public:
    static void Describe(Description<SceneButton>& d);

    Ref<Text> needCoin;
    /// Moves to the scene's "ButtonPosition" while this locked map is the chosen one.
    Ref<Object> buyButton;

    void LoadData(const std::string& key);
    void FreashSceneChoose();
    void FreashBig();
    void OnClick();
    void OnBuy();
    void BuyYes();

    void OnCreate() override { Notifications::Observe(*this, "FreashSceneChoose"); }
};

/// The older map scene, which leads on to the garage.
class SceneSelect : public Component {
public:
    static void Describe(Description<SceneSelect>& d);

    Ref<LevelListMaker> sceneCreator;
    Ref<Text> info;
    Ref<Button> nextButton;
    Ref<SceneButton> nowButton;

    void ChooseScene(const Notification& note);
    void FreashInfo(const Notification& note);
    /// Offers the map instead while it is locked.
    void OnNext();
    void OnBack();
    void Shake();

    void OnFirstFrame() override;
};

}  // namespace nextstop
