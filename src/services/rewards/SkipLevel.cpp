/*
 * Skips the current level once a rewarded video has paid out, by either of two components.
 * `WatchADsToSkipLevel` puts hooks on one button: the click hook asks the facade for the video in
 * that button's name, and the button's finish hook brings the payout back to `SuccessSkipLevel`.
 * `WatchAdToSkipLevelControl` only listens, since its buttons start the video themselves. Both go
 * on through `GoToNextLevel`, and each keeps its own `skipped_`.
 */
#include "services/rewards/SkipLevel.h"

#include "core/data/Main.h"
#include "core/flow/Loading.h"
#include "core/time/TimeManager.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Text.h"
#include "services/SDKManager.h"

namespace nextstop {
namespace {

// The unlock runs while `nowlevel` still holds the level being skipped. The active scene is then
// loaded again under the same name, so only the number changes: 4 becomes 5.
void GoToNextLevel() {
    Main::Sington().SetNextLevelUnlock();
    Player().nowlevel += 1;
    TimeManager::SetScale(1);
    Loading::LoadScene(Scenes::ActiveName());
}

}  // namespace

void WatchADsToSkipLevel::Describe(Description<WatchADsToSkipLevel>& d) {
    using Self = WatchADsToSkipLevel;
    d.Field("watchADToSkipLevel", &Self::watchADToSkipLevel)
        .Method("FreshState", &Self::FreshState)
        .Method("OnClickWatchVideo", &Self::OnClickWatchVideo)
        .Method("SuccessSkipLevel", &Self::SuccessSkipLevel);
}

void WatchADsToSkipLevel::OnFirstFrame() {
    if (watchADToSkipLevel) {
        watchADToSkipLevel->finishWatchAdAction = WhileAlive(*this, [this] { SuccessSkipLevel(); });
        watchADToSkipLevel->availableActionButton =
            WhileAlive(*this, [this](SDKComponent& button) { OnClickWatchVideo(button); });
    }
    FreshState();
}

void WatchADsToSkipLevel::FreshState() {
    object().SetActive(Main::Sington().CanShowSkipLevelButton());
}

void WatchADsToSkipLevel::OnClickWatchVideo(SDKComponent& target) {
    Services().WatchRewardAd(&target);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    // A repeated completion stops here, so one video cannot advance two levels.
    if (std::exchange(skipped_, true)) return;
    Main::Sington().IsLastLevel() ? Loading::LoadScene("Cover") : GoToNextLevel();
}

void WatchAdToSkipLevelControl::Describe(Description<WatchAdToSkipLevelControl>& d) {
    using Self = WatchAdToSkipLevelControl;
    d.Field("skipButtons", &Self::skipButtons)
        .Method("GetSkipButtons", &Self::GetSkipButtons)
        .Method("Reset", &Self::GetSkipButtons)
        .Method("CanShowSkipButton", &Self::CanShowSkipButton)
        .Method("OnAdNoAvailable", &Self::OnAdNoAvailable)
        .Method("OnSkilLevel", &Self::OnSkilLevel);
}

void WatchAdToSkipLevelControl::OnFirstFrame() {
    if (skipButtons.empty()) GetSkipButtons();
    for (WatchAdButtonWithTwoStates* button : skipButtons) {
        if (!CanShowSkipButton()) {
            SetActive(button, false);
        } else if (button) {
            // The handler names must match those registered in `Describe`, odd spelling included.
            button->onNoAvailable.Bind(*this, "OnAdNoAvailable");
            button->OnReward.Bind(*this, "OnSkilLevel");
        }
    }
}

void WatchAdToSkipLevelControl::GetSkipButtons() {
    skipButtons = object().GetAllInChildren<WatchAdButtonWithTwoStates>(Inactive::Include);
    // Case is ignored: "SkipBtn" and "btn_SKIP" stay, "WatchBtn" goes.
    std::erase_if(skipButtons, [](const auto& button) { return !Contains(ToLower(button->object().name), "skip"); });
}

bool WatchAdToSkipLevelControl::CanShowSkipButton() const {
    return Main::Sington().CanShowSkipLevelButton();
}

void WatchAdToSkipLevelControl::OnSkilLevel() {
    // Availability is asked first, so a refused call does not use up `skipped_`.
    if (!CanShowSkipButton() || std::exchange(skipped_, true)) return;
    SetEnabled(false);
    Audio::StopAllSounds();
    GoToNextLevel();
}

}  // namespace nextstop
