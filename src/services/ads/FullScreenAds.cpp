/*
 * Picks and shows full-screen ads from two sources: the network behind MediationAdsManagers, and
 * the promotion's house ads. A caller either walks a fixed order of preference or names a type and
 * may let DetectTargetAdType replace it. Reward videos take a separate path: the component that
 * asked is kept in rewardResultMessTarget and told when the network reports the reward.
 */
#include "platform/app/Random.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Event.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/manager/OstranaManagers.h"
#include "services/SDKManager.h"
#include "services/ads/MediationAdsManagers.h"
#include "services/analytics/AnalyticsEvent.h"

namespace nextstop {
namespace {

using Ostrana::Manager;
using Self = SDKManager;
using enum SDKManager::InterstitialAdsType;

/// Out of 100 draws, so many change one house kind for the other.
constexpr int kSwapChance = 51;

}  // namespace

void SDKManager::DescribeFullScreenAds(Description<SDKManager>& d) {
    d.Method("ShowInterstitialAdByCheckAllAdTypes", &ShowInterstitialAdByCheckAllAdTypes)
        .Method("ShowInterstitialAds", Overload<InterstitialAdsType>(&Self::ShowInterstitialAds))
        .Method("ShowInterstitialAds", Overload<InterstitialAdsType, bool>(&Self::ShowInterstitialAds))
        .Method("DetectTargetAdType", &Self::DetectTargetAdType)
        .Method("IsInterstitialAdReady", &Self::IsInterstitialAdReady)
        .Method("IsInterstitialHouseAdReady", &Self::IsInterstitialHouseAdReady)
        .Method("IsFullScreenInterstitialHouseAdReady", &Self::IsFullScreenInterstitialHouseAdReady)
        .Method("IsRewardAdReady", &Self::IsRewardAdReady)
        .Method("WatchRewardAd", &Self::WatchRewardAd)
        .Method("WatchRewardAdComplete", &Self::WatchRewardAdComplete)
        .Method("GetPreLoadInterstitialAdsInfo", &GetPreLoadInterstitialAdsInfo);
}

// Shows at most one ad, the first that is ready, and counts it under the menu's name; if nothing
// is ready, nothing is shown or counted.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    SDKManager& self = Services();
    const auto count = [&](const std::string& kind) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, kind + " popup times {0}");
    };
    if (self.IsInterstitialAdReady()) {
        count("interstitial");
        self.ShowInterstitialAds(InterstitialAd, false);
    } else if (!ignoreMoreGameList && Ostrana::PromotMoreGamesList::Instance().readyToShow()) {
        count("house-ad page");
        Ostrana::PromotMoreGamesList::Instance().ShowAndCheckRightNow(nullptr, nullptr);
    } else if (self.IsInterstitialHouseAdReady()) {
        count("house interstitial");
        // Detection stays off: this kind was just found ready, and the random swap could show the
        // other house kind instead.
        self.ShowInterstitialAds(InterstitialHouseAd, false);
    } else if (self.IsFullScreenInterstitialHouseAdReady()) {
        count("house interstitial");
        self.ShowInterstitialAds(FullScreenInterstitialHouseAd, false);
    } else if (allowUseRewardAdForInterstitial && self.IsRewardAdReady()) {
        count("reward interstitial");
        self.WatchRewardAd(nullptr);
    }
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    Log::Info("ShowInterstitialAds : {}, ready {}, auto detect {} --> Time :{}", EnumName(adType),
              ToText(IsInterstitialAdReady()), ToText(autoDetectAdStateAndChangeType), GameTimeText());
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    // Called even when no network ad is ready; the wrapper then starts a fetch instead of showing.
    if (adType == InterstitialAd) return Mediation().ShowInterstitialAds();
    // enablePromot gates just the house kinds; a network request has already returned above.
    if (!Manager().enablePromot()) return;
    adType == InterstitialHouseAd ? Manager().ShowInterstitialAds() : Manager().ShowFullScreenInterstitialAds();
}

SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
    // Read once, so that the choice, the swap and the log line all work from the same answers.
    const bool network = IsInterstitialAdReady();
    const bool house = IsInterstitialHouseAdReady();
    const bool fullScreen = IsFullScreenInterstitialHouseAdReady();
    const auto isReady = [&](InterstitialAdsType type) {
        return type == InterstitialAd ? network : type == InterstitialHouseAd ? house : fullScreen;
    };

    // The source type comes first and so wins if ready; its repeat further on changes nothing.
    // With InterstitialAd asked for but not ready, and both house kinds ready, the search stops at
    // InterstitialHouseAd.
    const std::array choices{sourceAdType, InterstitialHouseAd, FullScreenInterstitialHouseAd, InterstitialAd};
    const auto ready = std::ranges::find_if(choices, isReady);
    // With nothing ready the source type stands, and a source of InterstitialAd then leads to a
    // fetch.
    InterstitialAdsType target = ready == choices.end() ? sourceAdType : *ready;
    if (target != InterstitialAd && Random::Range(0, 100) < kSwapChance) {
        const auto other = target == InterstitialHouseAd ? FullScreenInterstitialHouseAd : InterstitialHouseAd;
        // A draw below 51 swaps only towards a ready kind: with InterstitialHouseAd alone ready,
        // the target stays as it is.
        if (isReady(other)) target = other;
    }
    Log::Info("DetectTargetAdType: Ad State {}, {}, {}, SourceType{}, TargetType {} -- -> Time : {}", ToText(network),
              ToText(house), ToText(fullScreen), EnumName(sourceAdType), EnumName(target), GameTimeText());
    return target;
}

bool SDKManager::IsInterstitialAdReady() {
    return MediationAdsManagers::IsInterstitialAdReady();
}

bool SDKManager::IsInterstitialHouseAdReady() {
    return Manager().IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() {
    return Manager().IsPromotFullScreenInterstitialReady();
}

bool SDKManager::IsRewardAdReady() {
    return MediationAdsManagers::IsRewardAdReady();
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    // Set before the video is requested, since the completion callback carries no target of its
    // own. A later request replaces it.
    rewardResultMessTarget = target;
    Mediation().ShowRewardAd(WhileAlive(*this, [this] { WatchRewardAdComplete(); }));
}

void SDKManager::WatchRewardAdComplete() {
    if (!rewardResultMessTarget) return Log::Error("Null Error rewardResultMessTarget{}", GameTimeText());
    rewardResultMessTarget->OnRewardAdCompleted();
}

}  // namespace nextstop
