/*
 * Builds the table of names under which the manager's settings, state and calls can be reached.
 * Describe fills it in three parts, and the operations bring in those that act on a loader. An
 * entry names a member directly where it can; a lambda stands in where the value lies inside a
 * helper such as `ready_`, `downloads_` or `events_`, or where a call is offered with other
 * arguments. The names are plain strings, so renaming a member does not rename its entry, and
 * several of them differ from the member behind them.
 */
#include "platform/net/HttpClient.h"
#include "promotion/PromotDebug.h"
#include "promotion/lists/PromotMoregames.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/views/AdViews.h"
#include "promotion/views/PromotBanner.h"

namespace nextstop::Ostrana {
namespace {

using Self = OstranaManagers;

/// Describes a choice of game in both its forms; the short one wants a game that is ready.
void DescribeChoice(Description<Self>& d, const char* name, Game (Self::*choose)(bool, const Game&)) {
    // Both forms share one name and differ in the number of arguments. `choose` is captured by
    // copy, because the parameter ends with this call while the lambda may run later.
    d.Method(name, choose).Method(name, [choose](Self& self, Game cullItem) { return (self.*choose)(true, cullItem); });
}

}  // namespace

void OstranaManagers::Describe(Description<Self>& d) {
    DescribeSettings(d);
    DescribeState(d);
    DescribeOperations(d);
}

// A write to `bundle` or `platform` lands in `_bundle` or `_platform`, while a read goes through
// the accessor. `cullInstalledGames` reads the member but is written through SetCullInstallFlag;
// `_cullInstalledGames` is the same member without that step.
void OstranaManagers::DescribeSettings(Description<Self>& d) {
    // Several of these steer the downloads. `maxResourceLoading` is read whenever a download is
    // about to start, so a lower value does not stop those already running. `failReconnectDelay`,
    // in seconds of real time, spaces the restarts of a failed loader and also the calls of Init
    // that expired addresses cause. `expireErrorCode` is looked for in a reply's error and
    // `expireErrorKeyWord` in its body, and both must be found for the address to count as
    // expired.
    d.Field("_bundle", &Self::_bundle)
        .Field("_platform", &Self::_platform)
        .Field("debugFlag", &Self::debugFlag)
        .Field("simulateInstallInEditor", &Self::simulateInstallInEditor)
        .Field("_cullInstalledGames", &Self::_cullInstalledGames)
        .Field("promotListResourceTypes", &Self::promotListResourceTypes)
        .Field("promotInterstitialResourceTypes", &Self::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes", &Self::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &Self::promotVideoResourceTypes)
        .Field("maxExpiresResourceUrlCount", &Self::maxExpiresResourceUrlCount)
        .Field("failReconnectDelay", &Self::failReconnectDelay)
        .Field("maxResourceLoading", &Self::maxResourceLoading)
        .Field("maxVideoCacheResourceCount", &Self::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &Self::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount", &Self::preLoadPromotInterstitialResourceCount)
        .Field("autoFreshResourceTypeTimeInterval", &Self::autoFreshResourceTypeTimeInterval)
        .Field("minSendEventOffsetTime", &Self::minSendEventOffsetTime)
        .State("promotBannerResourceTypes", &Self::promotBannerResourceTypes)
        .State("unPromotResourceTypes", &Self::unPromotResourceTypes)
        .State("expireErrorCode", &Self::expireErrorCode)
        .State("expireErrorKeyWord", &Self::expireErrorKeyWord)
        .State("bundle", &Self::bundle, [](Self& self, std::string bundle) { self._bundle = std::move(bundle); })
        .State("platform", &Self::platform, [](Self& self, PromotPlatformType type) { self._platform = type; })
        .State("cullInstalledGames", &Self::_cullInstalledGames, &Self::SetCullInstallFlag);
}

void OstranaManagers::DescribeState(Description<Self>& d) {
    // A member pointer cannot reach into a nested member, so `enablePromot` needs a lambda. Its
    // `auto&` matters: with a plain return type the lambda would give a copy, and a write would
    // not reach `promotFlag`.
    d.State("_instance", &Self::_instance)
        .ReadOnly("Instance", &Self::Instance)
        .State("firstInit", &Self::firstInit)
        .State("nowLoadScene", &Self::nowLoadScene)
        .State("promotFlag", &Self::promotFlag)
        .State("hasRetryRequestPromotFlag", &Self::hasRetryRequestPromotFlag)
        .State("hasRetryRequestPromotList", &Self::hasRetryRequestPromotList)
        .State(
            "enablePromot", [](Self & self) -> auto& { return self.promotFlag.enable_promote_other; });
    // Filling `promotGames` or `unPromotGames` through these entries answers nobody by itself:
    // waiting requests are met at the next delivery. A `unPromotGamesPageElementCount` below 1
    // counts as 1 there.
    d.State("promotGames", &Self::promotGames)
        .State("promotGames_Installed", &Self::promotGames_Installed)
        .State("promotGames_Addition", &Self::promotGames_Addition)
        .State("unPromotGames", &Self::unPromotGames)
        .State("unPromotGamesCurrentPage", &Self::unPromotGamesCurrentPage)
        .State("unPromotGamesPageElementCount", &Self::unPromotGamesPageElementCount)
        .ReadOnly("promotGamesCount", &Self::promotGamesCount)
        .ReadOnly("hasLoadPromotGameList", &Self::hasLoadPromotGameList)
        .ReadOnly("cacheGetPromotGameInfosCallbacks", &Self::cacheGetPromotGameInfosCallbacks)
        .ReadOnly("cacheGetUnPromotGameInfosCallbacks", &Self::cacheGetUnPromotGameInfosCallbacks);
    // The banner has a single list, while the other three kinds have one of candidates and one of
    // ready games. `requireAutoFreshResourceTypes` is `ready_.arrived`. The last lambda has no
    // `auto&`, so it gives a copy of the groups, and changing that copy leaves the manager as it
    // was.
    d.State(
         "promotBannerResourceReadyGames", [](Self & self) -> auto& { return self.ready_.banner; })
        .State(
            "promotInterstitialGames", [](Self & self) -> auto& { return self.ready_.interstitial.candidates; })
        .State(
            "promotInterstitialResourceReadyGames", [](Self & self) -> auto& { return self.ready_.interstitial.ready; })
        .State(
            "promotFullScreenInterstitialGames", [](Self & self) -> auto& { return self.ready_.fullScreen.candidates; })
        .State(
            "promotFullScreenInterstitialResourceReadyGames",
            [](Self & self) -> auto& { return self.ready_.fullScreen.ready; })
        .State(
            "promotVideoGames", [](Self & self) -> auto& { return self.ready_.video.candidates; })
        .State(
            "promotVideoResourceReadyGames", [](Self & self) -> auto& { return self.ready_.video.ready; })
        .State(
            "requireAutoFreshResourceTypes", [](Self & self) -> auto& { return self.ready_.arrived; })
        .State(
            "autoFreshResourceTypeTimeLeft", [](Self & self) -> auto& { return self.ready_.timeLeft; })
        .ReadOnly("unSpeicalItemResourceReadyInfoList", [](Self& self) { return self.ready_.groups; });
    // `items` holds the loaders themselves, grouped by resource type, and FindLoader searches it.
    // The three lists from `downloads_` are copies: a loader is put among the running or the
    // waiting ones by StartLoadResourceDatas, not by editing these.
    d.ReadOnly("items", &Self::items)
        .ReadOnly("inRequestingInfoLoaderList", [](Self& self) { return self.downloads_.running(); })
        .ReadOnly("waitingInfoLoaderList", [](Self& self) { return self.downloads_.waiting(); })
        .ReadOnly("expiresUrlInfoLoaderList", [](Self& self) { return self.downloads_.expired(); });
    // Clicks and impressions have the same three parts: ids that wait, ids being sent and the time
    // of the last sending. Impressions go by `Displayed` or `Display` in the names, so a change to
    // one set of entries usually has its twin in the other.
    d.State(
         "currentClickEventIds", [](Self & self) -> auto& { return self.events_.clicks.waiting; })
        .State(
            "inSendingClickEventIds", [](Self & self) -> auto& { return self.events_.clicks.sending; })
        .State(
            "preSendClickEventTime", [](Self & self) -> auto& { return self.events_.clicks.lastSend; })
        .State(
            "currentDisplayedEventIds", [](Self & self) -> auto& { return self.events_.impressions.waiting; })
        .State(
            "inSendingDisplayedEventIds", [](Self & self) -> auto& { return self.events_.impressions.sending; })
        .State(
            "preSendDisplayEventTime", [](Self & self) -> auto& { return self.events_.impressions.lastSend; });
    // The lambda for `lockBannerItems` compiles only while items() returns a reference, since
    // `auto&` cannot bind to a temporary.
    d.State("currentPromotBannerItem", &Self::currentPromotBannerItem)
        .State("currentPromotInterstital", &Self::currentPromotInterstital)
        .State("currentPromotFullScreenInterstital", &Self::currentPromotFullScreenInterstital)
        .State("currentPromotMoregames", &Self::currentPromotMoregames)
        .State(
            "lockBannerItems", [](Self & self) -> auto& { return self.bannerLocks_.items(); })
        .State("isBannerWantShowNow", &Self::isBannerWantShowNow)
        .State("preBannerShowOptions", &Self::preBannerShowOptions)
        .ReadOnly("bannerLoaded", &Self::bannerLoaded)
        .ReadOnly("InShowingInterstitalTypePromotItem", &Self::InShowingInterstitalTypePromotItem)
        .ReadOnly("InShowingPromotMoregames", &Self::InShowingPromotMoregames);
}

// These name a loader by its resource, the loader being the manager's own.
void OstranaManagers::DescribeLoaderOperations(Description<Self>& d) {
    // FindLoader matches the resource's type and id, not its md5. It gives null for a resource
    // that has no loader, and the operations then do nothing; unlike GetResourceLoader with
    // `force`, they create none.
    d.Method("StartLoadResourceDatas",
             [](Self& self, PromotResponseBodyResourceInfo resource) {
                 if (const Loader loader = self.FindLoader(resource)) self.StartLoadResourceDatas(loader);
             })
        .Method("StartLoadResourceDatas",
                [](Self& self, PromotResponseBodyResourceInfo resource, float delay) {
                    // The longest delay asked for before the start is the one kept: 2 seconds
                    // after 5 leaves 5. It is waited out after the loader has taken its slot, so
                    // it keeps that slot from others.
                    if (const Loader loader = self.FindLoader(resource)) self.StartLoadResourceDatas(loader, delay);
                })
        .Method("StartReLoadFailResourceDatas",
                [](Self& self, PromotResponseBodyResourceInfo resource) {
                    // The delay is `failReconnectDelay`. A loader that has already succeeded, or
                    // is running, is left alone.
                    if (const Loader loader = self.FindLoader(resource)) self.StartReLoadFailResourceDatas(loader);
                })
        .Method("EndLoadResourceDatas",
                [](Self& self, PromotResponseBodyResourceInfo resource) {
                    // This does not start another download; LoadResourceDatas calls
                    // StartLoadNextResourceDatas for that after it ends its loader.
                    if (const Loader loader = self.FindLoader(resource)) self.EndLoadResourceDatas(loader);
                })
        .Method("AddExpireResourceUrl",
                [](Self& self, PromotResponseBodyResourceInfo resource) {
                    const Loader loader = self.FindLoader(resource);
                    // True means that Init(false) has run. It is false for an unknown resource,
                    // while too few addresses have expired, and until `failReconnectDelay` has
                    // passed since the last such Init.
                    return loader && self.AddExpireResourceUrl(loader);
                })
        .Method("CheckExpireResourceUrl", [](Self& self, std::string error, std::string text) {
            // The test reads only the error and the body, so a transfer made up from two strings
            // is enough. An error with the right code but a body without the key word gives false.
            return self.CheckExpireResourceUrl(
                HttpTransfer{.done = true, .error = std::move(error), .body = std::move(text)});
        });
}

void OstranaManagers::DescribeOperations(Description<Self>& d) {
    // A member pointer carries no default arguments, so the form of Init without any needs a
    // lambda. The short SetDebug reads `debugFlag` when it is called; the long one takes its value
    // from the caller. GetUnPromotGameInfos asks the server only after testing
    // HasReachUnPromotListEnd and inActioning, and both are offered here for a caller that sends
    // RequestUnPromotListFromServer directly.
    d.Method("Init", [](Self& self) { self.Init(); })
        .Method("Init", &Self::Init)
        .Method("SetCullInstallFlag", &Self::SetCullInstallFlag)
        .Method("SetDebug", [](Self& self) { PromotDebug::SetDebug(self.debugFlag); })
        .Method("SetDebug", &PromotDebug::SetDebug)
        .Method("inActioning", &ServerConnector::inActioning)
        .Method("HasReachUnPromotListEnd", &Self::HasReachUnPromotListEnd)
        .Method("CheckAndRemoveInstallGames", &Self::CheckAndRemoveInstallGames)
        .Method("RequestPromotFlagFromServer", &Self::RequestPromotFlagFromServer)
        .Method("RequestPromotListFromServer", &Self::RequestPromotListFromServer)
        .Method("RequestUnPromotListFromServer", &Self::RequestUnPromotListFromServer)
        .Method("RequestAdditionResourceFromServer", &Self::RequestAdditionResourceFromServer)
        .Method("IsInstalled", &Self::IsInstalled)
        .Method("SendGameStartEventToServer", &Self::SendGameStartEventToServer)
        .Method("ClampCacheResourceCount", &Self::ClampCacheResourceCount);

    // DescribeChoice takes only methods with the signature (bool, const Game&), and each call adds
    // two entries. A choice with other parameters has to be described by hand, as
    // GetPromotResourceInfo is below.
    DescribeChoice(d, "GetPromotBannerInfo", &Self::GetPromotBannerInfo);
    DescribeChoice(d, "GetPromotInterstitialInfo", &Self::GetPromotInterstitialInfo);
    DescribeChoice(d, "GetPromotFullScreenInterstitialInfo", &Self::GetPromotFullScreenInterstitialInfo);
    DescribeChoice(d, "GetPromotVideoInfo", &Self::GetPromotVideoInfo);
    d.Method("IsPromotBannerReady", &Self::IsPromotBannerReady)
        .Method("IsPromotInterstitialReady", &Self::IsPromotInterstitialReady)
        .Method("IsPromotFullScreenInterstitialReady", &Self::IsPromotFullScreenInterstitialReady)
        .Method("IsPromotVideoReady", &Self::IsPromotVideoReady)
        .Method(
            "IsPromotResourceReady",
            [](Self& self, int gameCount, ResourceTypes types) { return self.IsPromotResourceReady(gameCount, types); })
        .Method("IsResourceReady", &Self::IsResourceReady)
        .Method("GetPromotResourceInfo",
                [](Self& self, TypeGroup target, bool requireReady, ResourceTypes types, Game cullItem) {
                    return self.GetPromotResourceInfo(target, requireReady, types, cullItem);
                })
        .Method("GetPromotResourceInfo",
                [](Self& self, TypeGroup target, ResourceTypes types, Game cullItem) {
                    // Leaving out `requireReady` means true, as in the short forms of the choices
                    // above.
                    return self.GetPromotResourceInfo(target, true, types, cullItem);
                })
        .Method("GetResourceLoader",
                [](Self& self, bool force, PromotResponseBodyResourceInfo resource) {
                    // This is more than a lookup: a known loader that is neither finished nor
                    // running is started or queued, though a failed one only once its
                    // `nextRestart` has passed. With `force` false, a resource without a loader
                    // gives null; with true, one is made for it.
                    return self.GetResourceLoader(force, &resource);
                })
        .Method("StartLoadNextResourceDatas", [](Self& self) { self.StartLoadNextResourceDatas(); })
        .Method("StartLoadNextResourceDatas", &Self::StartLoadNextResourceDatas);
    DescribeLoaderOperations(d);

    // Data has no callbacks to give, so these take and ignore a null; the request goes unanswered.
    d.Method("GetPromotGameInfos", [](Self& self, Object& item, Value) {
         // When games are already there, the returned request has left the queue with its state
         // still InRequesting, because the delivery skips a request without a callback before it
         // sets Success.
         return self.GetPromotGameInfos(item, {});
     }).Method("GetUnPromotGameInfos", [](Self& self, Object& item, Value, int startIndex) {
        // Even without a callback this can have an effect: when the page at `startIndex` is not
        // filled, it may ask the server for more games.
        return self.GetUnPromotGameInfos(item, {}, startIndex);
    });

    // The item is taken by reference, and the short form leaves the remaining argument to its C++
    // default.
    d.Method("AddDisplayedEvent", [](Self& self, PromotDetailFillItem& item) { self.AddDisplayedEvent(item); })
        .Method("AddDisplayedEvent", &Self::AddDisplayedEvent)
        .Method("AddClickEvent", &Self::AddClickEvent)
        .Method("SendClickEventToServer", &Self::SendClickEventToServer)
        .Method("SendDisplayedEventToServer", &Self::SendDisplayedEventToServer);

    // The forms with fewer arguments again rely on the C++ defaults. CompareShowOptions uses
    // nothing of the manager; it is offered here so that two sets of options can be compared by
    // name.
    d.Method("ShowBannerAd", [](Self& self) { self.ShowBannerAd(); })
        .Method("LoadBanner", [](Self& self, PromotBannerShowOptions options) { self.LoadBanner(options); })
        .Method("ShowBannerAd", &Self::ShowBannerAd)
        .Method("LoadBanner", &Self::LoadBanner)
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("DestroyBannerAd", &Self::DestroyBannerAd)
        .Method("LockBanner", &Self::LockBanner)
        .Method("UnLockBanner", &Self::UnLockBanner)
        .Method("CheckIsLockBanner", &Self::CheckIsLockBanner)
        .Method("IsInShowingBanner", &Self::IsInShowingBanner)
        .Method("CompareShowOptions",
                [](Self&, PromotBannerShowOptions a, PromotBannerShowOptions b) { return a == b; })
        .Method("GetOptionsInfo", &Self::GetOptionsInfo)
        .Method("ShowInterstitialAds", &Self::ShowInterstitialAds)
        .Method("ShowFullScreenInterstitialAds", &Self::ShowFullScreenInterstitialAds)
        .Method("OpenGameMarketPage", &Self::OpenGameMarketPage)
        .Method("OpenPromotMoreGames", &Self::OpenPromotMoreGames);
}

}  // namespace nextstop::Ostrana
