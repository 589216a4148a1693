#pragma once

#include "core/util/BannerLocks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "services/ads/BannerShowOptions.h"

namespace nextstop {

/// The only code that talks to the ad network: keeps an interstitial loaded, knows whether the banner is wanted, loaded
/// and held hidden, and hands a video's reward to whoever asked last.
class MediationAdsManagers : public Component {
public:
    static void Describe(Description<MediationAdsManagers>& d);
    /// Null once the one wrapper has been destroyed.
    static MediationAdsManagers* Instance();

    Ref<Object> mediationEventsPrefab;
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    BannerLocks lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    /// Also gets every line that is logged, for as many listeners as there are.
    Event<std::string> additionLogInfo;

    void FetchAds();
    void FetchIntrstitialAd();
    /// Fetches one instead when none is ready.
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }
    static bool IsInterstitialAdReady();
    /// The callback replaces any earlier one, and runs at the next reward.
    void ShowRewardAd(std::function<void()> rewardCallback);
    static bool IsRewardAdReady();
    void CompleteRewardVideo();
    void validateIntegration();
    void Append(const std::string& str);

    // The banner: MediationBanner.cpp.
    static bool& isBannerWantShowNow();
    static bool& bannerLoaded();
    static BannerShowOptions& preBannerShowOptions();
    static BannerPosition preBannerPosition() { return preBannerShowOptions().Position; }
    static Ostrana::PromotBannerType preBannerSize() { return preBannerShowOptions().Size; }

    void FetchBannerAd();
    void ShowBannerAd(BannerShowOptions options = preBannerShowOptions());
    void LoadBanner(BannerShowOptions options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    /// The banner stays hidden, though wanted, for as long as `item` exists and holds its lock.
    static void LockBanner(Object& item);
    static void UnLockBanner(Object& item);
    bool CheckIsLockBanner();
    bool CheckIsOnlyLockBySpecialItem(const Object* item) const;

    static bool IsBannerAdReady(BannerShowOptions targetShowOptions = preBannerShowOptions());
    static bool IsWantShowShowBanner() { return isBannerWantShowNow(); }
    static bool IsWaitingLoadingBanner() { return isBannerWantShowNow() && !IsBannerAdReady() && !HasLockByItems(); }
    static bool IsInShowingBanner() { return isBannerWantShowNow() && IsBannerAdReady() && !HasLockByItems(); }
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(const Object* item);
    static bool CompareShowOptions(BannerShowOptions a, BannerShowOptions b) { return a == b; }
    static void CopyShowOptions(BannerShowOptions& old, BannerShowOptions value) { old = value; }
    static std::string GetOptionsInfo(BannerShowOptions options);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    static void DescribeBanner(Description<MediationAdsManagers>& d);
    void InitMediation();
    void OnAdEvent(const AdEvent& event);
};

/// The wrapper, for callers that cannot do without it: its absence throws.
inline MediationAdsManagers& Mediation() {
    return *Ref<MediationAdsManagers>(MediationAdsManagers::Instance());
}

}  // namespace nextstop
