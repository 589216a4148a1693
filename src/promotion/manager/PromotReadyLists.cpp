/*
 * Picks a game for a view from lists that cache which candidates have their media. Reset fills the
 * candidates, Choose fills a ready list when it is asked, and Remove keeps both in step. Arrivals
 * run a countdown that tells the owner when to bring the lists up to date.
 */
#include "promotion/manager/PromotReadyLists.h"

#include "promotion/RandomChoice.h"

namespace nextstop::Ostrana {
namespace {

// Works on its own copy, so the erase leaves the caller's list whole. A sole game is given even
// when it is `cullItem`.
Game ChooseGame(GameList games, const Game& cullItem) {
    if (games.size() > 1 && cullItem && !cullItem->game_id.empty()) {
        const auto shown = std::ranges::find(games, cullItem->game_id, &PromotResponseBodyGameInfo::game_id);
        if (shown != games.end()) games.erase(shown);
    }
    return games.empty() ? nullptr : games[RandomIndex(games.size())];
}

}  // namespace

Game PromotReadyLists::Choose(bool requireReady, const Game& cullItem, const GameList& candidates, GameList& ready,
                              int forceLimit, const Readiness& isReady) {
    // Sizes alone are compared, so a ready list must hold only games from `candidates`. While any
    // is not ready, each call checks them all again: with a limit of 5 and 8 candidates, the first
    // 5 may start downloads and the last 3 are only looked at.
    if (ready.size() != candidates.size()) {
        ready.clear();
        for (int i = 0; i < std::ssize(candidates); ++i) {
            if (isReady(forceLimit <= 0 || i < forceLimit, candidates[i])) ready.push_back(candidates[i]);
        }
    }
    return ChooseGame(requireReady || !ready.empty() ? ready : candidates, cullItem);
}

void PromotReadyLists::Reset(const GameList& candidates, const ResourceTypes& interstitialTypes,
                             const ResourceTypes& fullScreenTypes, const ResourceTypes& videoTypes) {
    interstitial = {WithResources(candidates, interstitialTypes)};
    fullScreen = {WithResources(candidates, fullScreenTypes)};
    video = {WithResources(candidates, videoTypes)};
    banner.clear();
}

void PromotReadyLists::Clear() {
    banner.clear();
    interstitial = fullScreen = video = {};
    for (const TypeGroup& group : groups) group->resourceReadyGames.clear();
}

void PromotReadyLists::Remove(const GameList& gone) {
    std::vector<GameList*> lists{&banner};
    for (Kind* kind : {&interstitial, &fullScreen, &video})
        lists.insert(lists.end(), {&kind->candidates, &kind->ready});
    for (const TypeGroup& group : groups) lists.push_back(&group->resourceReadyGames);
    for (const Game& game : gone) {
        for (GameList* list : lists)
            std::erase_if(*list, [&](const Game& listed) { return listed->game_id == game->game_id; });
    }
}

void PromotReadyLists::Group(TypeGroup& target, ResourceTypes& types) {
    // Groups keep their types sorted, so this shortcut works once an earlier call has sorted the
    // caller's. Sorting also lets the same types in another order share one group.
    if (target && target->resourceTypes == types) return;
    target = nullptr;
    if (types.empty()) return;
    std::ranges::sort(types);
    const auto known = std::ranges::find(groups, types, &PromotResourceReadyInfo::resourceTypes);
    target = known != groups.end() ? *known : groups.emplace_back(std::make_shared<PromotResourceReadyInfo>(types));
}

void PromotReadyLists::Arrive(PromotResourceType type) {
    if (std::ranges::find(arrived, type) == arrived.end()) arrived.push_back(type);
}

void PromotReadyLists::RestartCount(float interval) {
    arrived.clear();
    timeLeft = interval;
}

bool PromotReadyLists::CountDown(float delta, float interval) {
    // The count stands still until something arrives. Arrivals are not cleared here; that is left
    // to TakeArrived or RestartCount.
    if (arrived.empty()) return false;
    timeLeft -= delta;
    if (timeLeft > 0) return false;
    timeLeft = interval;
    return true;
}

}  // namespace nextstop::Ostrana
