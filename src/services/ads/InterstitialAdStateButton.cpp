/*
 * Keeps a button's look in step with whether an ad could be shown. Readiness is polled on each
 * frame, but the two object lists are switched only when the answer changes; the first frame sets
 * them without comparing. ShowInterstitialAds hands SDKManager the same type and detection flag
 * that the polling uses.
 */
#include "services/ads/InterstitialAdStateButton.h"

namespace nextstop {

void InterstitialAdStateButton::Describe(Description<InterstitialAdStateButton>& d) {
    using Self = InterstitialAdStateButton;
    d.Field("adType", &Self::adType)
        .Field("autoDetectAdStateAndChangeType", &Self::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &Self::availableStateItems)
        .Field("noAvailableStateItems", &Self::noAvailableStateItems);
    d.State("adStateFlag", &Self::adStateFlag)
        .State("preAdStateFalg", &Self::preAdStateFalg)
        .State("isInterstitialAdReadyFlag", &Self::isInterstitialAdReadyFlag)
        .State("isInterstitialHouseAdReadyFlag", &Self::isInterstitialHouseAdReadyFlag)
        .State("isFullScreenInterstitialHouseAdReadyFlag", &Self::isFullScreenInterstitialHouseAdReadyFlag);
    d.Method("DetectAdState", &Self::DetectAdState)
        .Method("SetAdState", Overload<bool>(&Self::SetAdState))
        .Method("SetAdState", Overload<>(&Self::SetAdState))
        .Method("CheckAdState", &Self::CheckAdState)
        .Method("ToggleActive", &ToggleActive)
        .Method("ShowInterstitialAds", &Self::ShowInterstitialAds);
}

bool InterstitialAdStateButton::DetectAdState() {
    using enum SDKManager::InterstitialAdsType;
    // All three flags are refreshed even when just one type matters, as they are also exposed as
    // state.
    isInterstitialAdReadyFlag = Services().IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = Services().IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = Services().IsFullScreenInterstitialHouseAdReady();
    // With detection off, only adType counts: for InterstitialHouseAd, a ready network ad alone
    // gives false.
    const auto wants = [this](auto type) { return autoDetectAdStateAndChangeType || adType == type; };
    return (wants(InterstitialAd) && isInterstitialAdReadyFlag) ||
           (wants(InterstitialHouseAd) && isInterstitialHouseAdReadyFlag) ||
           (wants(FullScreenInterstitialHouseAd) && isFullScreenInterstitialHouseAdReadyFlag);
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    // Both are set together, so the next CheckAdState compares against the look now in place.
    adStateFlag = preAdStateFalg = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::CheckAdState() {
    // Stored first because SetAdState() takes its value from adStateFlag.
    adStateFlag = DetectAdState();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

}  // namespace nextstop
