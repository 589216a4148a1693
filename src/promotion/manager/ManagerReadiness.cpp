#include "promotion/RandomChoice.h"
#include "promotion/manager/OstranaManagers.h"

namespace nextstop::Ostrana {
namespace {

Game ChooseGame(GameList games, const Game& cullItem) {
    if (games.size() > 1 && cullItem && !cullItem->game_id.empty()) {
        const auto shown = std::ranges::find(games, cullItem->game_id, &PromotResponseBodyGameInfo::game_id);
        if (shown != games.end()) games.erase(shown);
    }
    return games.empty() ? nullptr : games[RandomIndex(games.size())];
}

}  // namespace

Game OstranaManagers::GetPromotInfo(bool requireReady, const Game& cullItem, const GameList& candidates,
                                    GameList& ready, const ResourceTypes& types) {
    if (ready.size() != candidates.size()) {
        const int limit = preLoadPromotInterstitialResourceCount;
        ready.clear();
        for (int i = 0; i < std::ssize(candidates); ++i) {
            if (IsResourceReady(limit <= 0 || i < limit, candidates[i], types)) ready.push_back(candidates[i]);
        }
    }
    return ChooseGame(requireReady || !ready.empty() ? ready : candidates, cullItem);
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
    return GetPromotInfo(requireReady, cullItem, promotGames, promotBannerResourceReadyGames,
                         promotBannerResourceTypes);
}

Game OstranaManagers::GetPromotInterstitialInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, interstitial_.candidates, interstitial_.ready,
                         promotInterstitialResourceTypes);
}

Game OstranaManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, fullScreen_.candidates, fullScreen_.ready,
                         promotFullScreenInterstitialResourceTypes);
}

Game OstranaManagers::GetPromotVideoInfo(bool requireReady, const Game& cullItem) {
    return GetPromotInfo(requireReady, cullItem, video_.candidates, video_.ready, promotVideoResourceTypes);
}

Game OstranaManagers::GetPromotResourceInfo(TypeGroup& target, bool requireReady, ResourceTypes& types,
                                            const Game& cullItem) {
    CheckTargetTypeGroup(target, types);
    return target ? GetPromotInfo(requireReady, cullItem, promotGames, target->resourceReadyGames, types) : nullptr;
}

bool OstranaManagers::IsPromotBannerReady() {
    return enablePromot() && (!promotBannerResourceReadyGames.empty() || GetPromotBannerInfo(true, nullptr));
}

bool OstranaManagers::IsPromotInterstitialReady() {
    return enablePromot() && (!interstitial_.ready.empty() || GetPromotInterstitialInfo(true, nullptr));
}

bool OstranaManagers::IsPromotFullScreenInterstitialReady() {
    return enablePromot() && (!fullScreen_.ready.empty() || GetPromotFullScreenInterstitialInfo(true, nullptr));
}

bool OstranaManagers::IsPromotVideoReady() {
    return enablePromot() && (!video_.ready.empty() || GetPromotVideoInfo(true, nullptr));
}

bool OstranaManagers::IsPromotResourceReady(TypeGroup& target, ResourceTypes& types) {
    if (types.empty() || !enablePromot()) return false;
    CheckTargetTypeGroup(target, types);
    return !target->resourceReadyGames.empty() || GetPromotResourceInfo(target, true, types, nullptr);
}

bool OstranaManagers::IsPromotResourceReady(int gameCount, const ResourceTypes& types) {
    for (int i = 0; i < gameCount && i < std::ssize(promotGames); ++i) {
        if (!IsResourceReady(true, promotGames[i], types)) return false;
    }
    return true;
}

void OstranaManagers::CheckTargetTypeGroup(TypeGroup& target, ResourceTypes& types) {
    if (target && target->resourceTypes == types) return;
    target = nullptr;
    if (types.empty()) return;
    std::ranges::sort(types);
    std::vector<TypeGroup>& groups = unSpeicalItemResourceReadyInfoList;
    const auto known = std::ranges::find(groups, types, &PromotResourceReadyInfo::resourceTypes);
    target = known != groups.end() ? *known : groups.emplace_back(std::make_shared<PromotResourceReadyInfo>(types));
}

void OstranaManagers::CountDownToRefresh() {
    if (requireAutoFreshResourceTypes.empty()) return;
    autoFreshResourceTypeTimeLeft -= Clock::RealDelta();
    if (autoFreshResourceTypeTimeLeft > 0) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    RefreshReadyLists(false);
}

void OstranaManagers::RefreshReadyLists(bool force) {
    const ResourceTypes arrived = std::exchange(requireAutoFreshResourceTypes, {});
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
