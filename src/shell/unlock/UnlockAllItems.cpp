/*
 * Connects the bulk offer to the screens that list cars and scenes. A setter keeps the screen and
 * passes its list to the base, which decides whether the offer shows; on success the base unlocks
 * the shared records before the screen is told to refresh.
 */
#include "shell/unlock/UnlockAllItems.h"

#include "platform/audio/Audio.h"
#include "shell/garage/Garage.h"
#include "shell/levels/LevelSelectScreen.h"

namespace nextstop {

void UnlockAllItems_Cars::Describe(Description<UnlockAllItems_Cars>& d) {
    d.Base<UnlockAllItems_Base<Car>>()
        .State("targetGarage", &UnlockAllItems_Cars::targetGarage)
        .Method("SetGarage", &UnlockAllItems_Cars::SetGarage);
}

void UnlockAllItems_Cars::SetGarage(Garage& garage) {
    targetGarage = garage;
    SetDatas(garage.cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    // The base goes first, so the page is refreshed from records already unlocked.
    UnlockAllItems_Base::UnlockAllSuccess();
    Audio::PlaySound("Buy");
    targetGarage->FreashPage();
}

void UnlockAllItems_Scenes::Describe(Description<UnlockAllItems_Scenes>& d) {
    d.Base<UnlockAllItems_Base<SceneData>>()
        .State("targetSceneSelect", &UnlockAllItems_Scenes::targetSceneSelect)
        .Method("SetSceneSelect", &UnlockAllItems_Scenes::SetSceneSelect);
}

void UnlockAllItems_Scenes::SetSceneSelect(_SceneSelect& target) {
    targetSceneSelect = target;
    SetDatas(target.sceneDatas);
}

void UnlockAllItems_Scenes::UnlockAllSuccess() {
    UnlockAllItems_Base::UnlockAllSuccess();
    targetSceneSelect->InitSceneItems();
}

}  // namespace nextstop
