/*
 * Answers the buttons of the title and help scenes. Help and the way back to the title go through
 * ChangeScene, while the garage is reached through Loading. Each scene shows its own tween, the
 * cover on its first frame and the help every time it is enabled.
 */
#include "shell/title/Cover.h"

#include "core/data/Main.h"
#include "core/flow/ChangeScene.h"
#include "core/flow/Loading.h"
#include "core/sound/SoundSetting.h"
#include "shell/Menus.h"
#include "shell/title/SaveNotice.h"
#include "ui/tween/UITween.h"

namespace nextstop {

void Cover::Describe(Description<Cover>& d) {
    d.Field("isSettingOpen", &Cover::isSettingOpen);
    d.Method("OnSound", &Cover::OnSound)
        .Method("OnMusic", &Cover::OnMusic)
        .Method("OnSetting", &Cover::OnSetting)
        .Method("OnCloseSetting", &Cover::OnCloseSetting)
        .Method("OnHelp", &Cover::OnHelp)
        .Method("OnPlayer", &Cover::OnPlayer);
}

void Cover::OnFirstFrame() {
    Main::Sington();
    UITween::ShowTween("Cover");
    TellWhenProgressCannotBeSaved();
}

void Cover::OnSound(bool ison) {
    // The toggle says on and the setting says muted, so the value is turned round here and in
    // OnMusic.
    SoundSetting::SetMixerMuted(!ison);
}

void Cover::OnMusic(bool ison) {
    SoundSetting::SetMusicMuted(!ison);
}

void Cover::ShowSetting(bool open) {
    // One path for both directions keeps the flag and the tween in agreement.
    isSettingOpen = open;
    SwitchTween("Setting", open);
}

void Cover::OnHelp() {
    ChangeScene::StartChange(kHelpScene);
}

void Cover::OnPlayer() {
    Loading::LoadScene(kGarageScene);
}

void HelpCtrl::Describe(Description<HelpCtrl>& d) {
    d.Method("OnBack", &HelpCtrl::OnBack).Method("OnNext", &HelpCtrl::OnNext);
}

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}

void HelpCtrl::OnBack() {
    ChangeScene::StartChange(kTitleScene);
}

void HelpCtrl::OnNext() {
    Loading::LoadScene(kGarageScene);
}

}  // namespace nextstop
