#pragma once

#include "services/SDKManager.h"

namespace nextstop {

/// A button that shows a full-screen ad, and one of two looks by whether one is ready.
class InterstitialAdStateButton : public Component {
public:
    static void Describe(Description<InterstitialAdStateButton>& d);

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    /// Any kind will do.
    bool autoDetectAdStateAndChangeType = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
    std::vector<Ref<Object>> availableStateItems, noAvailableStateItems;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }
    void CheckAdState();
    static void ToggleActive(const std::vector<Ref<Object>>& list, bool flag) { SetActive(list, flag); }
    void ShowInterstitialAds() { Services().ShowInterstitialAds(adType, autoDetectAdStateAndChangeType); }

    void OnFirstFrame() override { SetAdState(DetectAdState()); }
    void OnFrame() override { CheckAdState(); }
};

}  // namespace nextstop
