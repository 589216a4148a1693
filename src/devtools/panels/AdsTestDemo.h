#pragma once

#include "platform/canvas/controls/Toggle.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/rewards/SDKComponent.h"
#include "ui/scroll/ScrollableText.h"

namespace nextstop {

/// A test panel with a control for each thing the ad wrapper does, and a console that shows what it logs.
class AdsTestDemo : public SDKComponent {
public:
    static void Describe(Description<AdsTestDemo>& d);

    Ref<ScrollableText> console;
    Ref<MediationAdsManagers> manager;
    Ref<Toggle> mediationDebugLog, autoRefetch, showHouseadWhileNoAds;

    void ToggleMediationDebug(bool flag);
    void Append(const std::string& str);

    void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace nextstop
