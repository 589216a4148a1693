/*
 * Fades a cover over a scene load, with the cover object itself holding the state of the change.
 * StartChange makes the object and gives it a target and a rate; OnFrame then moves the opacity,
 * loads at full cover, and destroys the object once it is clear again.
 */
#include "core/flow/ChangeScene.h"

#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void ChangeScene::Describe(Description<ChangeScene>& d) {
    d.Field("image", &ChangeScene::image);
    d.State("nowalpha", &ChangeScene::nowalpha)
        .State("addtime", &ChangeScene::addtime)
        .State("isOut", &ChangeScene::isOut)
        .State("loadName", &ChangeScene::loadName)
        .State("lastTime", &ChangeScene::lastTime);
    d.Method("StartChange", &ChangeScene::StartChange);
}

bool ChangeScene::IsChanging() {
    // The object's presence marks a running change, so the name sought here must stay the name of
    // the object made in StartChange.
    return FindObject("changer") != nullptr;
}

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (IsChanging()) return;
    auto& changer = Instantiate("changer").Require<ChangeScene>();
    changer.object().KeepAcrossScenes();
    changer.addtime = caddtime;
    changer.loadName = scenename;
}

void ChangeScene::OnFrame() {
    // Real seconds since the last frame times the rate: 0.1 s at rate 2 moves the opacity by 0.2.
    const auto step = static_cast<float>(Clock::Real() - std::exchange(lastTime, Clock::Real())) * addtime;
    nowalpha = Clamp01(nowalpha + (isOut ? step : -step));
    if (isOut && nowalpha == 1) {
        // Turned round before the load, so the load is tried once and the cover lifts even if it
        // fails.
        isOut = false;
        // When there is no such scene the present one goes on, and needs its tweens.
        if (Scenes::Load(loadName)) Tweens::KillAll();
    } else if (!isOut && nowalpha == 0) {
        Destroy(object());
    }
}

void ChangeScene::OnGui(Gui& gui) {
    gui.Picture({{0, 0}, gui.Size()}, image, kWhite.WithAlpha(nowalpha));
}

}  // namespace nextstop
