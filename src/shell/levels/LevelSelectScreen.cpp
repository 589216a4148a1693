/*
 * Drives the map screen through one notification, "ChooseScene". The first frame pairs the map
 * buttons with their records and posts it for the starting map; a tapped map button posts it as
 * well. The handler then moves the outline, updates the unlock panel and shows either the levels
 * or the purchase part. A successful unlock changes the record and posts again, which swaps the
 * purchase part for the levels.
 */
#include "shell/levels/LevelSelectScreen.h"

#include "core/data/Main.h"
#include "core/flow/Loading.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Singleton.h"
#include "services/SDKManager.h"
#include "shell/Menus.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace nextstop {

void _SceneSelect::Describe(Description<_SceneSelect>& d) {
    using Self = _SceneSelect;
    d.Base<SDKComponent>()
        .Field("unlockPanel", &Self::unlockPanel)
        .Field("unlockAllScenes", &Self::unlockAllScenes)
        .Field("sceneList", &Self::sceneList)
        .Field("levelSelect", &Self::levelSelect)
        .Field("levels", &Self::levels)
        .Field("buyUnlock", &Self::buyUnlock)
        .Field("infoText", &Self::infoText);
    d.State("single", &single)
        .State("nowButton", &Self::nowButton)
        .State("sceneButtons", &Self::sceneButtons)
        .State("sceneDatas", &Self::sceneDatas);
    d.Method("InitSceneItems", &Self::InitSceneItems)
        .Method("ChooseScene", &Self::ChooseScene)
        .Method("OnBuy", &Self::OnBuy)
        .Method("BuyYes", &Self::BuyYes)
        .Method("UnlockSceneSuccess", &Self::UnlockSceneSuccess)
        .Method("OnClickWatchVideo", &Self::OnClickWatchVideo)
        .Method("FreshUnlockAllItem", &Self::FreshUnlockAllItem)
        .Method("OnBack", &Self::OnBack);
}

Ref<_SceneSelect>& _SceneSelect::single() {
    return InstanceSlot<_SceneSelect>();
}

void _SceneSelect::OnCreate() {
    single() = this;
    // Has to be in place before OnFirstFrame, whose InitSceneItems already posts this.
    Notifications::Observe(*this, "ChooseScene");
}

void _SceneSelect::OnFirstFrame() {
    ClearPanelFlags();
    InitSceneItems();
}

// May be called again: the lists are filled only while empty, the buttons are reloaded every time,
// and a button already chosen stays chosen.
void _SceneSelect::InitSceneItems() {
    if (sceneDatas.empty()) sceneDatas = GameDataExtensions::GetDataList<SceneData>();
    if (sceneButtons.empty()) {
        for (Object* each : sceneList) sceneButtons.emplace_back(each->Require<_SceneButton>());
    }
    for (size_t i = 0; i < sceneButtons.size(); ++i) {
        // Button and record are paired by index, and `at` throws if there are fewer maps than
        // buttons. Loading comes before IsChosen, which needs the record.
        sceneButtons[i]->LoadData(sceneDatas.at(i));
        if (!nowButton && sceneButtons[i]->IsChosen()) nowButton = sceneButtons[i];
    }
    // No button matched the saved map, so the first one stands in.
    if (!nowButton) nowButton = sceneButtons.at(0);
    FreshUnlockAllItem();
    Notifications::Post(nowButton, "ChooseScene");
}

void _SceneSelect::FreshUnlockAllItem() {
    if (unlockAllScenes) unlockAllScenes->SetSceneSelect(*this);
}

void _SceneSelect::OnClickWatchVideo(SDKComponent& target) {
    Services().WatchRewardAd(&target);
}

void _SceneSelect::ChooseScene(const Notification& note) {
    // The sender may be any component, as long as its object carries a map button.
    nowButton = note.sender->object().Require<_SceneButton>();
    for (_SceneButton* each : sceneButtons) each->outLine->SetEnabled(each == nowButton);

    const SceneData& map = *nowButton->data;
    // The callback is passed by name and must match the one given in Describe.
    unlockPanel->SetUnlockData(map, {this, "UnlockSceneSuccess"});
    if (infoText) infoText->text = map.info;

    const bool owned = map.isunlcok;
    levels->SetActive(owned);
    buyUnlock->SetActive(!owned);
    SwitchTween("UnlockBuy", !owned);
    SwitchTween("levelSelect", owned);
    // The grid filters by the player's saved map, not by `map`, which is why a tap and an unlock
    // both store the key before they post.
    if (owned) levelSelect->freshLevels();
}

void _SceneSelect::OnBuy() {
    InfoWindowsCtrl::AddInfo(&object(), MapButton::kBuyQuestion, "BuyYes", false);
}

void _SceneSelect::BuyYes() {
    // Pays for the map chosen when the answer arrives.
    if (TryPayFor(*nowButton->data)) UnlockSceneSuccess();
}

void _SceneSelect::UnlockSceneSuccess() {
    // Must come before LoadData and the notification, since both read this flag to decide between
    // the locked and the open look.
    nowButton->data->isunlcok = true;
    Player().nowScene = nowButton->data->Key;
    nowButton->LoadData(nowButton->data);
    Audio::PlaySound("Buy");
    Notifications::Post(nowButton, "ChooseScene");
    FreshUnlockAllItem();
}

void _SceneSelect::OnBack() {
    Loading::LoadScene(kGarageScene);
}

}  // namespace nextstop
