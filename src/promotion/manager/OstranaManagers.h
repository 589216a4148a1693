#pragma once

#include "core/util/BannerLocks.h"
#include "platform/scene/Component.h"
#include "promotion/manager/ManagerRecords.h"
#include "promotion/manager/PromotDownloadPool.h"
#include "promotion/manager/PromotEventReporter.h"
#include "promotion/manager/PromotReadyLists.h"
#include "promotion/protocol/Replies.h"
#include "promotion/protocol/Requests.h"

namespace nextstop {
struct HttpTransfer;
}

namespace nextstop::Ostrana {

class PromotBanner;
class PromotDetailFillItem;
class PromotFullScreenInterstital;
class PromotInterstital;
class PromotMoregames;

/// The promotion manager: learns from the server which of the publisher's games to show, fetches their media, serves
/// the views and reports what was seen. Each of its jobs has a file of its own, named in the headings below; the state
/// of four of them is held by parts: the ready lists, the download pool, the event reporter and the banner locks.
class OstranaManagers : public Component {
public:
    static void Describe(Description<OstranaManagers>& d);
    /// The manager in the scene, or one made from its template. Null once that one has been destroyed.
    static OstranaManagers* Instance();

    // Settings.
    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool debugFlag = false;
    /// Honoured only inside the authoring editor: every game then counts as installed one time in four.
    bool simulateInstallInEditor = false;
    bool _cullInstalledGames = true;
    /// What is asked for with the promoted list, and what a game needs for each kind of view.
    ResourceTypes promotListResourceTypes;
    ResourceTypes promotInterstitialResourceTypes;
    ResourceTypes promotFullScreenInterstitialResourceTypes;
    ResourceTypes promotVideoResourceTypes;
    ResourceTypes promotBannerResourceTypes{PromotResourceType::Icon};
    ResourceTypes unPromotResourceTypes{PromotResourceType::Icon};
    /// A download whose error and text hold these two has met an expired address.
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    int failReconnectDelay = 10;  ///< seconds of real time, as are the other intervals
    int maxResourceLoading = 5;   ///< for this count and the next three, 0 or less is no limit
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    float autoFreshResourceTypeTimeInterval = 10;
    float minSendEventOffsetTime = 60;

    // Start-up and re-initialisation: OstranaManagers.cpp.
    PromotResponseBodyPromotFlag promotFlag;

    /// Starts over. A partial one keeps the flag, the downloaded media and the statistics.
    void Init(bool forceClearAll = true);
    const std::string& bundle();
    PromotPlatformType platform();
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    void SetCullInstallFlag(bool cullFlag);
    void CheckAndRemoveInstallGames();

    void OnFirstFrame() override;
    void OnFrame() override;

    // The lists, and the requests that fill them: ManagerLists.cpp.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }

    // Which games can be shown: ManagerReadiness.cpp. A game other than `cullItem` is chosen where there is a choice.
    Game GetPromotBannerInfo(bool requireReady, const Game& cullItem);
    Game GetPromotInterstitialInfo(bool requireReady, const Game& cullItem);
    Game GetPromotFullScreenInterstitialInfo(bool requireReady, const Game& cullItem);
    Game GetPromotVideoInfo(bool requireReady, const Game& cullItem);
    /// `target` is the caller's slot for the group of those types; `types` gets sorted.
    Game GetPromotResourceInfo(TypeGroup& target, bool requireReady, ResourceTypes& types, const Game& cullItem);
    // Asking also starts the downloads that would make the answer true.
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    bool IsPromotResourceReady(TypeGroup& target, ResourceTypes& types);
    bool IsPromotResourceReady(int gameCount, const ResourceTypes& types);

    // Games for the list views: ManagerDelivery.cpp. The callback may run before these return.
    GameRequest GetPromotGameInfos(Object& item, GetGameInfoRequest::Callback callback);
    /// One page's worth. The request turns Failed when the page cannot be had.
    GameRequest GetUnPromotGameInfos(Object& item, GetGameInfoRequest::Callback callback, int startIndex);

    // Media: ManagerDownloads.cpp.
    /// The resource's loader, started if need be. Only `force` makes one that does not exist yet.
    Loader GetResourceLoader(bool force, const PromotResponseBodyResourceInfo* resource);
    void StartLoadResourceDatas(Loader loader, float delay = 0);
    void StartReLoadFailResourceDatas(const Loader& loader);
    void ClampCacheResourceCount();
    /// Counts what it holds in memory, and lets go of the oldest such bytes beyond the bound.
    void HoldInMemory(const Loader& loader);

    // Statistics: ManagerStatistics.cpp.
    void AddClickEvent(const PromotDetailFillItem& item);
    void AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition = false);
    /// Each does nothing within `minSendEventOffsetTime` of its last send.
    void SendClickEventToServer();
    void SendDisplayedEventToServer();

    // The banner, the interstitials and the store: ManagerViews.cpp.
    static bool& isBannerWantShowNow();
    static PromotBannerShowOptions& preBannerShowOptions();
    static bool bannerLoaded();
    static bool IsInShowingBanner();
    /// The banner stays hidden for as long as `item` exists and holds its lock.
    static void LockBanner(Object& item);
    static void UnLockBanner(Object& item);
    static std::string GetOptionsInfo(PromotBannerShowOptions options);
    bool CheckIsLockBanner();
    void ShowBannerAd(PromotBannerShowOptions options = preBannerShowOptions());
    void LoadBanner(PromotBannerShowOptions options, bool hide = false);
    void HideBannerAd();
    void DestroyBannerAd();
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool InShowingInterstitalTypePromotItem() const;
    bool InShowingPromotMoregames() const;
    /// Both say whether something was opened.
    bool OpenGameMarketPage();
    bool OpenPromotMoreGames(bool isPublisher);

private:
    static void DescribeSettings(Description<OstranaManagers>& d);
    static void DescribeState(Description<OstranaManagers>& d);
    static void DescribeOperations(Description<OstranaManagers>& d);
    static void DescribeLoaderOperations(Description<OstranaManagers>& d);
    static Ref<OstranaManagers>& _instance();
    static bool& firstInit();

    /// Starts a routine that any initialisation stops.
    RoutineId StartWork(Routine routine);
    void ClearLists();
    bool IsInstalled(const Game& game) const;
    /// Takes the installed games out of `games`, and gives them.
    GameList TakeInstalled(GameList& games);

    void RequestPromotFlagFromServer();
    void RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& reply);
    void RequestPromotFlagFail(const std::string& reason);
    void SendGameStartEventToServer();
    void RequestPromotListFromServer();
    void RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply);
    void RequestPromotListFail(const std::string& reason);
    void RequestUnPromotListFromServer();
    void RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply);
    void RequestUnPromotListFail(const std::string& reason);
    GameList ChooseAdditions(GameList& page);
    void RequestAdditionResourceFromServer(const GameList& additions);
    void RequestAdditionResourceSuccess(const PromotResponseBodyAdditionPromotGames& reply);
    void RequestAdditionResourceFail(const std::string& reason);

    Game GetPromotInfo(bool requireReady, const Game& cullItem, const GameList& candidates, GameList& ready,
                       const ResourceTypes& types);
    bool IsResourceReady(bool force, const Game& game, const ResourceTypes& types);
    void CountDownToRefresh();
    void RefreshReadyLists(bool force);

    void DeliverPromotGames();
    void DeliverUnPromotGames();
    void FailUnPromotRequests();

    /// The resource's loader, if it has one; nothing is started.
    Loader FindLoader(const PromotResponseBodyResourceInfo& resource);
    void StartLoadNextResourceDatas(bool reloadFail = false);
    void EndLoadResourceDatas(const Loader& loader);
    Routine LoadResourceDatas(Loader loader, float delay);
    bool CheckExpireResourceUrl(const HttpTransfer& reply) const;
    /// True when it re-initialised the manager.
    bool AddExpireResourceUrl(const Loader& loader);
    void ClearDownloads(bool forceClearAll);

    void SendPromotEventsToServer(PromotEventReporter::Queue& queue);
    void ClearViews();

    std::string nowLoadScene;
    std::vector<RoutineId> work_;
    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;

    GameList promotGames;
    PromotReadyLists ready_;
    /// Promoted games found installed, and at the same positions the games chosen to stand in for them.
    GameList promotGames_Installed;
    GameList promotGames_Addition;
    GameList unPromotGames;
    int unPromotGamesCurrentPage = 1;        ///< the next to ask for; -1 after the last
    int unPromotGamesPageElementCount = -1;  ///< -1 until a page has come
    bool pageIsOut_ = false;

    std::vector<GameRequest> cacheGetPromotGameInfosCallbacks;
    std::vector<GameRequest> cacheGetUnPromotGameInfosCallbacks;

    std::vector<PromotResourceInfoLoaderArray> items;
    PromotDownloadPool downloads_;
    double nextExpiryInit_ = 0;  ///< real time

    PromotEventReporter events_;

    Ref<PromotBanner> currentPromotBannerItem;
    Ref<PromotInterstital> currentPromotInterstital;
    Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    Ref<PromotMoregames> currentPromotMoregames;
    BannerLocks bannerLocks_;
};

/// The instance, for callers that cannot do without it: its absence throws.
inline OstranaManagers& Manager() {
    return *Ref<OstranaManagers>(OstranaManagers::Instance());
}

}  // namespace nextstop::Ostrana
