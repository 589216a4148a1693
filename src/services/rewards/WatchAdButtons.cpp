/*
 * Runs the buttons whose look follows whether a rewarded video is ready. The common base polls the
 * facade on each frame and calls the virtual `ShowLook` only when the answer has changed. A click
 * asks the facade again and goes to the available or the unavailable path. The component given to
 * `WatchRewardAd` is the one that gets `OnRewardAdCompleted`, which passes the payout on as an
 * event or through hooks.
 */
#include "services/rewards/WatchAdButtons.h"

#include "services/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace nextstop {

void ShowNoAdTip(Object& asker) {
    InfoWindowsCtrl::AddInfo(&asker, InfoWindowsCtrl::notAdCheckinternet, "", true);
}

void TwoLookWatchButton::Describe(Description<TwoLookWatchButton>& d) {
    using Self = TwoLookWatchButton;
    d.Base<SDKComponent>().State("adStateFlag", &Self::adStateFlag).State("preAdStateFalg", &Self::preAdStateFalg);
    d.Method("SetAdState", &Self::SetAdState).Method("CheckAdState", &Self::CheckAdState);
}

// The two flags start out different, and `OnCreate` comes here before any polling: it paints the
// unavailable look and makes them equal, so the first frame repaints only if a video is ready.
void TwoLookWatchButton::SetAdState() {
    ShowLook(adStateFlag);
    preAdStateFalg = adStateFlag;
}

void TwoLookWatchButton::CheckAdState(bool ignorePreState) {
    adStateFlag = Services().IsRewardAdReady();
    // With both flags false, a video becoming ready gives true against false and one repaint; the
    // next frame compares true with true and does nothing. `ignorePreState` forces the repaint.
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::Describe(Description<WatchAdButtonWithTwoStates>& d) {
    using Self = WatchAdButtonWithTwoStates;
    d.Base<TwoLookWatchButton>()
        .Field("availableObject", &Self::availableObject)
        .Field("noAvailableObject", &Self::noAvailableObject)
        .Field("onNoAvailable", &Self::onNoAvailable)
        .Field("OnReward", &Self::OnReward);
    d.Method("CheckVidwoAdPreloadState", &Self::CheckVidwoAdPreloadState)
        .Method("ToggleActive", &ToggleActive)
        .Method("OnClickWatchVideo", &Self::OnClickWatchVideo);
}

void WatchAdButtonWithTwoStates::ShowLook(bool available) {
    ToggleActive(availableObject, available);
    ToggleActive(noAvailableObject, !available);
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    // Asks afresh, because `adStateFlag` is only as recent as the last check.
    Services().IsRewardAdReady() ? Services().WatchRewardAd(this) : onNoAvailable.Raise();
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    // The look is brought up to date before the listeners run.
    CheckAdState(false);
    OnReward.Raise();
}

void HookedWatchButton::Describe(Description<HookedWatchButton>& d) {
    using Self = HookedWatchButton;
    d.Base<TwoLookWatchButton>()
        .Field("adStateAvailableText", &Self::adStateAvailableText)
        .Field("adStateNoAvailableText", &Self::adStateNoAvailableText)
        .Field("adStateImage", &Self::adStateImage)
        .Field("availableSprite", &Self::availableSprite)
        .Field("noAvailableSprite", &Self::noAvailableSprite)
        .Field("showNoVailableAdDialog", &Self::showNoVailableAdDialog);
    // The hooks are set by the owner in code; tools see which are.
    d.ReadOnly("availableAction", [](Self& self) { return bool(self.availableAction); })
        .ReadOnly("noAvailableAction", [](Self& self) { return bool(self.noAvailableAction); })
        .ReadOnly("finishWatchAdAction", [](Self& self) { return bool(self.finishWatchAdAction); })
        .ReadOnly("availableActionButton", [](Self& self) { return bool(self.availableActionButton); })
        .ReadOnly("noAvailableActionButton", [](Self& self) { return bool(self.noAvailableActionButton); })
        .ReadOnly("finishWatchAdActionButton", [](Self& self) { return bool(self.finishWatchAdActionButton); });
    d.Method("OnClickWatchVideo", &Self::OnClickWatchVideo)
        .Method("OnClickNoAvailableVideo", &Self::OnClickNoAvailableVideo);
}

void HookedWatchButton::ShowLook(bool available) {
    SetActive(adStateNoAvailableText, !available);
    SetActive(adStateAvailableText, available);
    if (adStateImage) adStateImage->sprite = available ? availableSprite : noAvailableSprite;
}

void HookedWatchButton::OnClickWatchVideo() {
    if (!Services().IsRewardAdReady()) return OnClickNoAvailableVideo();
    // Neither hook is required, and nothing here starts a video: without a hook that asks for one,
    // the click has no further effect. The plain hook runs before the one that receives the
    // button.
    if (availableAction) availableAction();
    if (availableActionButton) availableActionButton(*this);
}

// Serves both a direct binding and a click that found no video. The tip comes after the hooks and
// does not depend on them.
void HookedWatchButton::OnClickNoAvailableVideo() {
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(*this);
    if (showNoVailableAdDialog) ShowNoAdTip(object());
}

void HookedWatchButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(*this);
}

void RewardWatchAdButton::Describe(Description<RewardWatchAdButton>& d) {
    d.Base<HookedWatchButton>().Field("setNativeSize", &RewardWatchAdButton::setNativeSize);
}

void RewardWatchAdButton::ShowLook(bool available) {
    // The base sets the sprite first; the native size must be taken from the new one.
    HookedWatchButton::ShowLook(available);
    if (adStateImage && setNativeSize) adStateImage->SetNativeSize();
}

}  // namespace nextstop
