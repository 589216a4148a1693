#include "promotion/manager/OstranaManagers.h"

namespace nextstop::Ostrana {

Game OstranaManagers::GetPromotInfo(bool requireReady, const Game& cullItem, const GameList& candidates,
                                    GameList& ready, const ResourceTypes& types) {
    return PromotReadyLists::Choose(requireReady, cullItem, candidates, ready, preLoadPromotInterstitialResourceCount,
                                    [&](bool force, const Game& game) { return IsResourceReady(force, game, types); });
}
bool OstranaManagers::IsResourceReady(bool force, const Game& game, const ResourceTypes& types) {
    if (!game) return false;
    bool ready = true;
    for (const PromotResourceType type : types) {
        const Loader loader = GetResourceLoader(force, game->GetResource(type, false));
        if (!loader || loader->state != LoaderState::Success) ready = false;
    }
    return ready;
}

Game OstranaManagers::GetPromotBannerInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, promotGames, ready_.banner, promotBannerResourceTypes);
}

Game OstranaManagers::GetPromotInterstitialInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, ready_.interstitial.candidates, ready_.interstitial.ready,
                         promotInterstitialResourceTypes);
}

Game OstranaManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, ready_.fullScreen.candidates, ready_.fullScreen.ready,
                         promotFullScreenInterstitialResourceTypes);
}

Game OstranaManagers::GetPromotVideoInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, ready_.video.candidates, ready_.video.ready, promotVideoResourceTypes);
}

Game OstranaManagers::GetPromotResourceInfo(TypeGroup& target, bool requireReady, ResourceTypes& types,
                                            const Game& cullItem) {
    ready_.Group(target, types);
    return target ? GetPromotInfo(requireReady, cullItem, promotGames, target->resourceReadyGames, types) : nullptr;
}

bool OstranaManagers::IsPromotBannerReady() {
    return enablePromot() && (!ready_.banner.empty() || GetPromotBannerInfo(true, nullptr));
}

bool OstranaManagers::IsPromotInterstitialReady() {
    return enablePromot() && (!ready_.interstitial.ready.empty() || GetPromotInterstitialInfo(true, nullptr));
}

bool OstranaManagers::IsPromotFullScreenInterstitialReady() {
    return enablePromot() && (!ready_.fullScreen.ready.empty() || GetPromotFullScreenInterstitialInfo(true, nullptr));
}

bool OstranaManagers::IsPromotVideoReady() {
    return enablePromot() && (!ready_.video.ready.empty() || GetPromotVideoInfo(true, nullptr));
}

bool OstranaManagers::IsPromotResourceReady(TypeGroup& target, ResourceTypes& types) {
    if (types.empty() || !enablePromot()) return false;
    ready_.Group(target, types);
    return !target->resourceReadyGames.empty() || GetPromotResourceInfo(target, true, types, nullptr);
}

bool OstranaManagers::IsPromotResourceReady(int gameCount, const ResourceTypes& types) {
    for (int i = 0; i < gameCount && i < std::ssize(promotGames); ++i) {
        if (!IsResourceReady(true, promotGames[i], types)) return false;
    }
    return true;
}

void OstranaManagers::CountDownToRefresh() {
    if (ready_.CountDown(Clock::RealDelta(), autoFreshResourceTypeTimeInterval)) {
        RefreshReadyLists(false);
    }
}

void OstranaManagers::RefreshReadyLists(bool force) {
    const ResourceTypes arrived = ready_.TakeArrived();
    const auto due = [&](const ResourceTypes& types) {
        return enablePromot() && (force || std::ranges::find_first_of(types, arrived) != types.end());
    };
    // By choosing a game, since the readiness test leaves a list alone once it holds any.
    if (due(promotBannerResourceTypes)) GetPromotBannerInfo(true, nullptr);
    if (due(promotInterstitialResourceTypes)) GetPromotInterstitialInfo(true, nullptr);
    if (due(promotFullScreenInterstitialResourceTypes)) GetPromotFullScreenInterstitialInfo(true, nullptr);
    if (due(promotVideoResourceTypes)) GetPromotVideoInfo(true, nullptr);
}

}  // namespace nextstop::Ostrana
