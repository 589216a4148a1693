#pragma once

#include "platform/app/Calendar.h"
#include "services/ads/BannerShowOptions.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;
class Texture;

/// The window with tabs, or the full-screen list.
BOOST_DEFINE_ENUM_CLASS(MoreGameDialogType, TapSperatorMoreGame, SplashMoreGameList)

/// The one door to ads, rewards and links. It starts the other services, and lives as long as the game runs.
class SDKManager : public Component {
public:
    /// The promotion library's interstitial, the network's, and the promotion library's full-screen one.
    enum class InterstitialAdsType { InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd };
    BOOST_DESCRIBE_NESTED_ENUM(InterstitialAdsType, InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd)

    static constexpr Calendar::UtcTime epochStart{};
    static constexpr const char* dateTimeFullStringFormat = "{0}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3}";

    static void Describe(Description<SDKManager>& d);
    /// The facade in the scene, or one made from its template. Null once that one has been destroyed.
    static SDKManager* Instance();

    bool showHouseAdWhileNoInterstitialAds = false;
    Ref<PublisherInfos> publisherInfos;
    Ref<AppInfos> appInfos;
    /// Who started the last rewarded video.
    Ref<SDKComponent> rewardResultMessTarget;
    /// The object of the banner component that prefers the promotion banner.
    Ref<Object> specialPromotBannerOptionBanenr;

    // Full-screen ads: ads/FullScreenAds.cpp.
    /// Shows the first that is ready of: the network's interstitial, the more-games list, the two house interstitials
    /// and a video that pays nothing. With a menu name, it is counted.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType adType) {
        ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
    }
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    /// A kind that is ready in place of one that is not; between the two house kinds, by chance.
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    bool IsInterstitialAdReady();
    bool IsInterstitialHouseAdReady();
    bool IsFullScreenInterstitialHouseAdReady();
    bool IsRewardAdReady();
    /// `target` hears of the reward, unless another video is asked for first.
    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();
    /// No house-ad picture is ever loaded ahead, so this writes nothing.
    static bool GetPreLoadInterstitialAdsInfo(std::shared_ptr<Texture>& /*picture*/, std::string& /*link*/) {
        return false;
    }

    // The banner slot: ads/BannerSlot.cpp.
    void LoadBannerAd(BannerShowOptions options, bool hide);
    void ShowBannerAd(BannerShowOptions options);
    void HideBannerAd();
    void DestroyBannerAd();
    bool IsBannerAdReady(BannerShowOptions options);
    bool IsBannerAdReady();
    static void LockBanner(Object& item);
    static void UnLockBanner(Object& item);
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);
    /// Decides whether the promotion banner fills the slot in this frame.
    static void CheckPromotBannerState(Object* specialitem);
    /// Moves the promotion banner's placement to the network banner's. True when it was there already.
    static bool CheckBannerOptions(BannerPosition position, Ostrana::PromotBannerType size,
                                   Ostrana::PromotBannerShowOptions& promotBannerOption);

    // Links.
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    void GoToPublisherPage();
    void OpenGameList(MoreGameDialogType dialogType);
    void OpenTwitter();
    void OpenFacebook();
    /// Also ends all asking for a rating.
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    bool IsRatemeDisabled();
    void ResetRateme();

    static int64_t TotalSecondFormTimeStart(Calendar::UtcTime time = Calendar::UtcNow(),
                                            Calendar::UtcTime start = epochStart);
    static std::string DateTimeToFullString(Calendar::UtcTime time);

    void OnCreate() override;
    void OnFrame() override { CheckPromotBannerState(specialPromotBannerOptionBanenr); }

private:
    static void DescribeFullScreenAds(Description<SDKManager>& d);
    static void DescribeBannerSlot(Description<SDKManager>& d);
    void LogSpecialOption(std::string_view verb, const SDKBannerAdComponent& target) const;
};

/// The facade, for callers that cannot do without it: its absence throws.
inline SDKManager& Services() {
    return *Ref<SDKManager>(SDKManager::Instance());
}

}  // namespace nextstop
