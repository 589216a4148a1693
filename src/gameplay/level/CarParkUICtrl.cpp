/*
 * Drives a level's screens by switching panel objects on, starting the named tween for each, and
 * writing texts. The clock is read from the rule on every frame, while the panels, the win's
 * figures and the driving controls change only when a method is called. Pausing holds the siren
 * and closing the pause resumes it; winning or failing stops it outright.
 */
#include "gameplay/level/CarParkUICtrl.h"

#include "gameplay/level/CarParkGameRule.h"
#include "platform/audio/Audio.h"
#include "platform/store/Preferences.h"
#include "ui/tween/UITween.h"

namespace nextstop {
namespace {

constexpr const char* kSiren = "police";

}  // namespace

void CarParkUICtrl::Describe(Description<CarParkUICtrl>& d) {
    d.Field("gameRule", &CarParkUICtrl::gameRule)
        .Field("gameTimeText", &CarParkUICtrl::gameTimeText)
        .Field("goodText", &CarParkUICtrl::goodText)
        .Field("infoText", &CarParkUICtrl::infoText)
        .Field("pause", &CarParkUICtrl::pause)
        .Field("win", &CarParkUICtrl::win)
        .Field("fail", &CarParkUICtrl::fail)
        .Field("starBonue", &CarParkUICtrl::starBonue)
        .Field("timeBonus", &CarParkUICtrl::timeBonus)
        .Field("totalBonus", &CarParkUICtrl::totalBonus)
        .Field("starInfo", &CarParkUICtrl::starInfo)
        .Field("timeInfo", &CarParkUICtrl::timeInfo)
        .Field("blackmask", &CarParkUICtrl::blackmask)
        .Field("ctrls", &CarParkUICtrl::ctrls)
        .Field("failInfoText", &CarParkUICtrl::failInfoText);
    d.State("isShowFail", &CarParkUICtrl::isShowFail);
    d.Method("OpenFail", &CarParkUICtrl::OpenFail)
        .Method("OpenWin", &CarParkUICtrl::OpenWin)
        .Method("SetWinInfo", &CarParkUICtrl::SetWinInfo)
        .Method("OpenPause", &CarParkUICtrl::OpenPause)
        .Method("ClosePause", &CarParkUICtrl::ClosePause)
        .Method("FreashCtrl", &CarParkUICtrl::FreashCtrl)
        .Method("FreashTime", &CarParkUICtrl::FreashTime)
        .Method("ShowInfo", &CarParkUICtrl::ShowInfo)
        .Method("FreashGoodData", &CarParkUICtrl::FreashGoodData);
}

void CarParkUICtrl::OnFirstFrame() {
    Destroy(blackmask, 0.5f);
    FreashCtrl();
}

void CarParkUICtrl::OpenFail(const std::string& failInfo) {
    if (failInfoText) failInfoText->text = failInfo;
    Audio::StopSound(kSiren);
    // The exchange sets the flag and tells whether it was already set. A second failure thus gets
    // its text written above, but does not start the tween again.
    if (std::exchange(isShowFail, true)) return;
    fail->SetActive(true);
    UITween::ShowTween("Fail");
}

void CarParkUICtrl::OpenWin() {
    Audio::StopSound(kSiren);
    win->SetActive(true);
    UITween::ShowTween("win");
}

void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB) {
    starBonue->text = std::to_string(starB);
    timeBonus->text = std::to_string(timeB);
    // Added in 64 bits, since two large bonuses could overflow an int.
    totalBonus->text = std::to_string(int64_t{starB} + timeB);
    starInfo->text = starsinfoB;
    timeInfo->text = timeinfoB;
}

void CarParkUICtrl::OpenPause() {
    Audio::PauseSound(kSiren);
    // A close still pending from a quick resume would otherwise switch off the panel that is about
    // to open.
    closePause_.Kill();
    pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void CarParkUICtrl::ClosePause() {
    Audio::ResumeSound(kSiren);
    // Reads the preference again, so a control type changed during the pause takes effect here.
    FreashCtrl();
    UITween::HideTween("Pause");
    closePause_.Kill();
    // The panel stays active while its hide tween plays. The handle is kept so that OpenPause, or
    // a second close, can cancel the call.
    closePause_ = Tweens::DelayedCall(*this, 1, [this] { pause->SetActive(false); });
}

void CarParkUICtrl::FreashCtrl() {
    if (ctrls.empty()) return;
    for (Object* panel : ctrls) SetActive(panel, false);
    const int chosen = Preferences::GetInt("CtrlType", 0);
    // A stored value outside the list falls back to the first panel: with three panels, both 3 and
    // -1 show panel 0.
    SetActive(ctrls[chosen >= 0 && chosen < std::ssize(ctrls) ? chosen : 0], true);
}

void CarParkUICtrl::FreashTime() {
    // The cast drops the fraction, so 75.9 becomes 75 and shows as 01:15. Minutes are not wrapped
    // into hours: 3725 shows as 62:05.
    const int seconds = static_cast<int>(gameRule->time);
    gameTimeText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
    infoText->text = info;
    UITween::ShowTween("ShowInfo");
}

}  // namespace nextstop
