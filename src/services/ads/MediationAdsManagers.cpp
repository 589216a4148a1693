/*
 * Runs the ad network from one object that is kept across scenes. Creation starts the network and
 * fetches the first interstitial and banner; from then on the dispatcher hands events to
 * OnAdEvent, which logs them, tracks whether a banner is loaded, fetches replacements and pays out
 * rewards. Other code reaches the object through Instance or Mediation.
 */
#include "services/ads/MediationAdsManagers.h"

#include "platform/ads/AdEventDispatcher.h"
#include "platform/device/Host.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Event.h"
#include "services/CreatedOnce.h"

namespace nextstop {
namespace {

using Self = MediationAdsManagers;
using Kind = AdEvent::Kind;

// The options in the BannerLoaded line come from the shared state, not from the event, so they
// tell what was last asked for. A kind without a case gives an empty string.
std::string LogText(const AdEvent& event) {
    const std::string error = fmt::format("{}, description : {}", event.errorCode, event.errorDescription);
    switch (event.kind) {
        case Kind::BannerLoaded: return "BannerAdLoadedEvent:" + Self::GetOptionsInfo(Self::preBannerShowOptions());
        case Kind::BannerLoadFailed: return "BannerAdLoadFailedEvent, code: " + error;
        case Kind::BannerClicked: return "BannerAdClickedEvent";
        case Kind::BannerScreenPresented: return "BannerAdScreenPresentedEvent";
        case Kind::BannerScreenDismissed: return "BannerAdScreenDismissedEvent";
        case Kind::BannerLeftApplication: return "BannerAdLeftApplicationEvent";
        case Kind::InterstitialReady: return "InterstitialAdReadyEvent";
        case Kind::InterstitialShown: return "InterstitialAdShowSucceededEvent";
        case Kind::InterstitialShowFailed: return "InterstitialAdShowFailEvent, code :  " + error;
        case Kind::InterstitialClicked: return "InterstitialAdClickedEvent";
        case Kind::InterstitialLoadFailed: return "InterstitialAdLoadFailedEvent, code: " + error;
        case Kind::InterstitialOpened: return "InterstitialAdOpenedEvent";
        case Kind::InterstitialClosed: return "InterstitialAdClosedEvent";
        case Kind::InterstitialRewarded: return "InterstitialAdRewardedEvent";
        case Kind::VideoRewarded:
            return fmt::format("RewardedVideoAdRewardedEvent, amount = {} name = {}", event.rewardAmount,
                               event.rewardName);
        case Kind::VideoShowFailed: return "RewardedVideoAdShowFailedEvent, code :  " + error;
        case Kind::VideoClicked: return "RewardedVideoAdClickedEvent, name = " + event.rewardName;
        case Kind::VideoOpened: return "RewardedVideoAdOpenedEvent";
        case Kind::VideoClosed: return "RewardedVideoAdClosedEvent";
        case Kind::VideoAvailabilityChanged:
            return "RewardedVideoAvailabilityChangedEvent, value = " + ToText(event.available);
        case Kind::VideoStarted: return "RewardedVideoAdStartedEvent";
        case Kind::VideoEnded: return "RewardedVideoAdEndedEvent";
    }
    return {};
}

}  // namespace

void MediationAdsManagers::Describe(Description<MediationAdsManagers>& d) {
    d.Field("mediationEventsPrefab", &Self::mediationEventsPrefab)
        .Field("appKey", &Self::appKey)
        .Field("autoRefetchWhileFetchFail", &Self::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &Self::showDebugLog)
        .Field("additionLogInfo", &Self::additionLogInfo);
    d.State("inited", &Self::inited).State("_instance", &InstanceSlot<Self>).State("firstInit", &FirstInit<Self>);
    // Callbacks are set in code; tools see whether one is.
    d.ReadOnly("rewardVideoCompleteCallBack", [](Self& self) { return bool(self.rewardVideoCompleteCallBack); });
    d.Method("Instance", &Instance)
        .Method("InitMediation", &Self::InitMediation)
        .Method("FetchAds", &Self::FetchAds)
        .Method("FetchIntrstitialAd", &Self::FetchIntrstitialAd)
        .Method("ShowInterstitialAds", &Self::ShowInterstitialAds)
        .Method("ShowInterstitialHouseAd", &Self::ShowInterstitialHouseAd)
        .Method("IsInterstitialAdReady", &IsInterstitialAdReady)
        .Method("ShowRewardAd", [](Self& self) { self.ShowRewardAd(nullptr); })
        .Method("ShowRewardAd", [](Self& self, const Value&) { self.ShowRewardAd(nullptr); })
        .Method("IsRewardAdReady", &IsRewardAdReady)
        .Method("CompleteRewardVideo", &Self::CompleteRewardVideo)
        .Method("validateIntegration", &Self::validateIntegration)
        .Method("Append", &Self::Append);
    DescribeBanner(d);
}

// Creates the wrapper on first use, so even a readiness query such as IsRewardAdReady can bring it
// up. Callers must expect null.
MediationAdsManagers* MediationAdsManagers::Instance() {
    return FindOrCreateOnce<Self>([]() -> Object& { return Instantiate("MediationAdsManagers"); });
}

void MediationAdsManagers::OnCreate() {
    InitMediation();
    FetchAds();
}

void MediationAdsManagers::InitMediation() {
    Ref<Self>& instance = InstanceSlot<Self>();
    // Allowed once for each object: a duplicate of the live wrapper, or a second call on the same
    // one, ends with the object destroyed.
    if (inited || (instance && instance != this)) return Destroy(object());
    inited = true;
    instance = this;
    object().name = "MediationAdsManagers";
    object().KeepAcrossScenes();

    AdProvider& network = AdProvider::Current();
    // mediationEventsPrefab must be set and must carry an AdEventDispatcher, the route by which
    // network events reach this class.
    auto& dispatcher = Instantiate(*mediationEventsPrefab, &object()).Require<AdEventDispatcher>();
    network.SetClientSideRewards(true);
    Append(fmt::format("Version {}: starting the ad network", Host::Version()));
    network.Start(appKey, {"rewardedvideo", "interstitial", "banner"});
    // The handler captures this, so WhileAlive ties it to the wrapper's life.
    dispatcher.handler = WhileAlive(*this, [this](const AdEvent& event) { OnAdEvent(event); });
    if (showDebugLog) network.SetAdapterDebugging(true);
}

void MediationAdsManagers::OnAdEvent(const AdEvent& event) {
    Append(LogText(event));
    switch (event.kind) {
        case Kind::BannerLoaded:
            bannerLoaded() = true;
            // A lock may have been taken while the load was under way; the arriving banner must
            // not break it.
            if (CheckIsLockBanner()) AdProvider::Current().HideBanner();
            break;
        case Kind::BannerLoadFailed:
            // Cleared before the refetch: FetchBannerAd loads nothing while the current banner
            // still counts as ready.
            bannerLoaded() = false;
            if (autoRefetchWhileFetchFail) FetchBannerAd();
            break;
        case Kind::InterstitialLoadFailed:
            if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
            break;
        case Kind::InterstitialShowFailed:
        // An interstitial is used up once closed or failed, so a new one is fetched here whatever
        // autoRefetchWhileFetchFail says; that flag covers failed loads.
        case Kind::InterstitialClosed: FetchIntrstitialAd(); break;
        // The reward hangs on this event alone; VideoEnded and VideoClosed are just logged and pay
        // nothing.
        case Kind::VideoRewarded: CompleteRewardVideo(); break;
        default: break;
    }
}

void MediationAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause = " + ToText(paused));
    AdProvider::Current().SetApplicationPaused(paused);
}

void MediationAdsManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void MediationAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    AdProvider::Current().LoadInterstitial();
}

void MediationAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    // Nothing appears in the fetch case, and the ad isn't shown by itself when it arrives:
    // InterstitialReady is just logged.
    IsInterstitialAdReady() ? AdProvider::Current().ShowInterstitial() : FetchIntrstitialAd();
}

bool MediationAdsManagers::IsInterstitialAdReady() {
    return Instance() && AdProvider::Current().IsInterstitialReady();
}

void MediationAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    // Stored ahead of the readiness check: with no video available it stays, until a reward
    // arrives or another request replaces it.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    Append("ShowRewardVideo : " + ToText(IsRewardAdReady()));
    if (IsRewardAdReady()) AdProvider::Current().ShowRewardedVideo();
}

bool MediationAdsManagers::IsRewardAdReady() {
    return Instance() && AdProvider::Current().IsRewardedVideoAvailable();
}

void MediationAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    // Emptied before the call, so a repeated reward event runs nothing, and a callback that
    // requests another video keeps the new one it stores.
    if (const auto callback = std::exchange(rewardVideoCompleteCallBack, nullptr)) callback();
}

void MediationAdsManagers::validateIntegration() {
    Append("validateIntegration");
    AdProvider::Current().ValidateIntegration();
}

void MediationAdsManagers::Append(const std::string& str) {
    // Turning showDebugLog off silences additionLogInfo's listeners as well as the log.
    if (!showDebugLog) return;
    const std::string line = fmt::format("MediationAdsManagers.{} --> Time:{}", str, RealTimeText());
    Log::Info("{}", line);
    additionLogInfo.Raise(line);
}

}  // namespace nextstop
