/*
 * Runs the map scene through notifications between the map buttons and the scene's controller. A
 * FreashSceneChoose post makes each button with data check whether it is the chosen one; the
 * chosen one fills the big view and answers with ChooseScene and FreashInfo, from which
 * SceneSelect takes nowButton and the info text. A click or a purchase writes Player().nowScene
 * first and then posts, so the buttons judge by the new choice.
 */
#include "shell/older/SceneSelect.h"

#include "core/data/Main.h"
#include "core/flow/ChangeScene.h"
#include "core/flow/Loading.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Find.h"
#include "shell/Menus.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/motion/PopUps.h"

namespace nextstop {
namespace {

Object& Named(std::string_view name) {
    return *Ref(FindObject(name));
}

}  // namespace

void SceneButton::Describe(Description<SceneButton>& d) {
    d.Base<MapButton>().Field("needCoin", &SceneButton::needCoin).Field("buyButton", &SceneButton::buyButton);
    d.Method("LoadData", &SceneButton::LoadData)
        .Method("FreashSceneChoose", &SceneButton::FreashSceneChoose)
        .Method("FreashBig", &SceneButton::FreashBig)
        .Method("OnClick", &SceneButton::OnClick)
        .Method("OnBuy", &SceneButton::OnBuy)
        .Method("BuyYes", &SceneButton::BuyYes);
}

void SceneButton::LoadData(const std::string& key) {
    auto map = GameDataExtensions::TryGetCustom<SceneData>(key);
    if (!map) return;
    Show(std::move(map), kDimmed);
    needCoin->text = std::to_string(data->money);
    buyButton->SetActive(!data->isunlcok);
    buyButton->SetParent(object().Parent());
}

void SceneButton::FreashSceneChoose() {
    // MakeList makes one button even when there are no keys, and that one gets no data; neither
    // does a button whose key finds no map.
    if (!data) return;
    outLine->SetEnabled(IsChosen());
    if (IsChosen()) {
        FreashBig();
        Notifications::Post(this, "FreashInfo");
    } else {
        buyButton->SetActive(false);
    }
}

void SceneButton::FreashBig() {
    Named("BigView").Require<Image>().sprite = view->sprite;
    Named("BigText").Require<Text>().text = sceneName->text;
    Named("BigLock").transform().SetLocalScale(Vec3(data->isunlcok ? 0 : 1));
    buyButton->SetActive(!data->isunlcok);
    buyButton->transform().SetPosition(Named("ButtonPosition").transform().Position());
    Notifications::Post(this, "ChooseScene");
}

void SceneButton::OnClick() {
    FreashBig();
    Player().nowScene = data->Key;
    Notifications::Post(this, "FreashSceneChoose");
    Notifications::Post(this, "ChooseScene");
}

void SceneButton::OnBuy() {
    // Only asks; the payment is made in BuyYes, whose name is passed here as text and must match
    // the one in Describe.
    InfoWindowsCtrl::AddInfo(&object(), kBuyQuestion, "BuyYes", false);
}

void SceneButton::BuyYes() {
    // Nothing changes when the payment fails. After a good one the lock is cleared first, as the
    // calls that follow redraw the button and the big view by it.
    if (!TryPayFor(*data)) return;
    data->isunlcok = true;
    Player().nowScene = data->Key;
    LoadData(Player().nowScene);
    Audio::PlaySound("Buy");
    Notifications::Post(this, "FreashSceneChoose");
}

void SceneSelect::Describe(Description<SceneSelect>& d) {
    d.Field("sceneCreator", &SceneSelect::sceneCreator)
        .Field("info", &SceneSelect::info)
        .Field("nextButton", &SceneSelect::nextButton)
        .State("nowButton", &SceneSelect::nowButton);
    d.Method("ChooseScene", &SceneSelect::ChooseScene)
        .Method("FreashInfo", &SceneSelect::FreashInfo)
        .Method("OnNext", &SceneSelect::OnNext)
        .Method("OnBack", &SceneSelect::OnBack)
        .Method("Shake", &SceneSelect::Shake);
}

void SceneSelect::OnFirstFrame() {
    const auto keys = Main::Sington().GetKeysBySchema("SceneData");
    const auto& buttons = sceneCreator->MakeList(static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) buttons[i]->Require<SceneButton>().LoadData(keys[i]);
    Notifications::Observe(*this, "FreashInfo");
    Notifications::Observe(*this, "ChooseScene");
    // Comes last: the buttons need their data, and this component must already observe, or the
    // chosen button's answers would miss it and nowButton would stay unset.
    Notifications::Post(this, "FreashSceneChoose");
}

void SceneSelect::ChooseScene(const Notification& note) {
    nowButton = note.sender->object().Require<SceneButton>();
    // The dimmed button still works: on a locked map OnNext asks to buy it.
    nextButton->object().Require<Image>().color = nowButton->data->isunlcok ? kWhite : kDimmed;
}

void SceneSelect::FreashInfo(const Notification& note) {
    info->text = note.sender->object().Require<SceneButton>().data->info;
}

void SceneSelect::OnNext() {
    nowButton->data->isunlcok ? Loading::LoadScene(kGarageScene) : nowButton->OnBuy();
}

void SceneSelect::OnBack() {
    ChangeScene::StartChange(kTitleScene);
}

void SceneSelect::Shake() {
    nowButton->object().Require<UnlockAnimate>().shake();
}

}  // namespace nextstop
