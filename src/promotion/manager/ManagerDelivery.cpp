/*
 * Answers requests for game lists through callbacks. A request is queued and delivery is tried at
 * once, so one that can be met is answered before the Get call returns; the rest wait for a later
 * delivery. `promotGames` goes out whole, `unPromotGames` one page at a time from the request's
 * start index.
 */
#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/ServerConnector.h"

// A callback may ask for more, so each delivery takes the queue as it stands and leaves a new one to be filled.
namespace nextstop::Ostrana {
namespace {

GameRequest Enqueue(std::vector<GameRequest>& queue, Object& item, GetGameInfoRequest::Callback callback, int index) {
    return queue.emplace_back(
        std::make_shared<GetGameInfoRequest>(item, std::move(callback), index, LoaderState::InRequesting));
}

}  // namespace

GameRequest OstranaManagers::GetPromotGameInfos(Object& item, GetGameInfoRequest::Callback callback) {
    GameRequest request = Enqueue(cacheGetPromotGameInfosCallbacks, item, std::move(callback), 0);
    DeliverPromotGames();
    return request;
}

GameRequest OstranaManagers::GetUnPromotGameInfos(Object& item, GetGameInfoRequest::Callback callback, int startIndex) {
    GameRequest request = Enqueue(cacheGetUnPromotGameInfosCallbacks, item, std::move(callback), startIndex);
    DeliverUnPromotGames();
    // Start 20 with 10 a page needs 30 games, so a list of 25 is too short. The sum is made in 64
    // bits, so a large start index cannot overflow.
    const bool tooFew = std::ssize(unPromotGames) < int64_t{startIndex} + std::max(1, unPromotGamesPageElementCount);
    if (tooFew && !HasReachUnPromotListEnd() && !ServerConnector::inActioning()) RequestUnPromotListFromServer();
    return request;
}

void OstranaManagers::DeliverPromotGames() {
    if (promotGames.empty()) return;
    for (const GameRequest& request : std::exchange(cacheGetPromotGameInfosCallbacks, {})) {
        if (!request->item || !request->callback) continue;
        request->state = LoaderState::Success;
        PromotDebug::Catching("Invoke PromotGameInfosCallback Error:",
                              [&] { std::exchange(request->callback, nullptr)(promotGames); });
    }
}

void OstranaManagers::DeliverUnPromotGames() {
    for (const GameRequest& request : std::exchange(cacheGetUnPromotGameInfosCallbacks, {})) {
        if (!request->item || !request->callback) continue;
        const int64_t count = std::ssize(unPromotGames);
        const int64_t first = request->targetIndex;
        const int64_t end = first + std::max(1, unPromotGamesPageElementCount);
        // That same request goes back to the queue until the list grows to 30 or its end is
        // reached; then it gets the 5 games that are left.
        if (first < 0 || (end > count && !HasReachUnPromotListEnd())) {
            cacheGetUnPromotGameInfosCallbacks.push_back(request);
            continue;
        }
        // A start beyond the list gives an empty slice. It is a copy, so a callback that changes
        // the list does not disturb it.
        const GameList slice(unPromotGames.begin() + std::min(first, count),
                             unPromotGames.begin() + std::min(end, count));
        const bool isLast = end >= count && HasReachUnPromotListEnd();
        const GetGameInfoRequest::Callback callback = std::exchange(request->callback, nullptr);
        request->state = LoaderState::Success;
        PromotDebug::Catching("Invoke UnPromotGameInfosCallBack Error:", [&] {
            callback(slice);
            // The last page brings a second call, without a list, to mark the end.
            if (isLast) callback(std::nullopt);
        });
    }
}

void OstranaManagers::FailUnPromotRequests() {
    for (const GameRequest& request : std::exchange(cacheGetUnPromotGameInfosCallbacks, {})) {
        // The callback is dropped uncalled, so the caller learns of the failure only from the
        // state of the request it holds.
        request->state = LoaderState::Failed;
        request->callback = nullptr;
    }
}

}  // namespace nextstop::Ostrana
