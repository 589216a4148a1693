#include "platform/reflect/Text.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/JsonCustom.h"
#include "promotion/protocol/ServerConnector.h"

// The handlers may hold `this`: the routines that call them are the manager's own, and end with it.
namespace nextstop::Ostrana {
namespace {

using PromotDebug::LogError;
using PromotDebug::PrintMessage;
using Self = OstranaManagers;

/// A server may list any number of games; the views, their downloads and the cache take no more than these.
constexpr size_t kMostGamesOfAList = 300;

/// Appends as many as the list still has room for, and says whether any was left out.
bool Append(GameList& list, const GameList& more) {
    const size_t room = kMostGamesOfAList - std::min(list.size(), kMostGamesOfAList);
    list.insert(list.end(), more.begin(), more.begin() + std::ptrdiff_t(std::min(room, more.size())));
    if (room >= more.size()) return false;
    PrintMessage("Only the first {} games of a list are taken", kMostGamesOfAList);
    return true;
}

/// A success handler that logs its own exceptions after `prefix`.
template <class Reply>
ServerConnector::Success<Reply> Handler(Self* self, void (Self::*handle)(const Reply&), const char* prefix) {
    return [=](const Reply& reply) { PromotDebug::Catching(prefix, [&] { (self->*handle)(reply); }); };
}

}  // namespace

void OstranaManagers::RequestPromotFlagFromServer() {
    if (!ServerConnector::HasHost()) return PrintMessage("Promotion is off: promotion.host is not set");
    PrintMessage("RequestPromotFlagFromServer:");
    StartWork(ServerConnector::RequestGamePromotFlag(bundle(), platform(),
                                                     std::bind_front(&Self::RequestPromotFlagSuccess, this),
                                                     std::bind_front(&Self::RequestPromotFlagFail, this)));
}

void OstranaManagers::RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& reply) {
    PrintMessage("RequestPromotFlagSuccess:{}", reply.ResponeState());
    promotFlag = reply;
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

void OstranaManagers::RequestPromotFlagFail(const std::string& reason) {
    LogError("RequestPromotFlagFail:{}", reason);
    const bool unknownGame = Contains(reason, "code") && Contains(reason, "2001");
    if (std::exchange(hasRetryRequestPromotFlag, true) || unknownGame) return FailUnPromotRequests();
    PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void OstranaManagers::SendGameStartEventToServer() {
    StartWork(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](const PromotResponseBodyMessage& reply) { PrintMessage("SendGameStartEventSuccess:{}", reply.ToString()); },
        [](const std::string& reason) { LogError("SendGameStartEventFail:{}", reason); }, false));
}

void OstranaManagers::RequestPromotListFromServer() {
    PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) return RequestPromotListFail(PromotDebug::HasDisablePromot);
    StartWork(ServerConnector::RequestPromotGameList(
        bundle(), platform(), Handler(this, &Self::RequestPromotListSuccess, "Callback Excute Error:"),
        std::bind_front(&Self::RequestPromotListFail, this), promotListResourceTypes));
}

void OstranaManagers::RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply) {
    promotGames.clear();
    Append(promotGames, reply.inner_games);
    Append(promotGames, reply.ext_games);
    PrintMessage("RequestPromotListSuccess:{}, game count:{}", reply.ResponeState(), promotGames.size());
    promotGames_Installed = TakeInstalled(promotGames);

    GameList candidates = promotGames;
    std::erase_if(candidates, [](const Game& game) { return !game->interstitial; });
    if (candidates.empty()) candidates = promotGames;
    ready_.Reset(candidates, promotInterstitialResourceTypes, promotFullScreenInterstitialResourceTypes,
                 promotVideoResourceTypes);
    RefreshReadyLists(true);
    RequestUnPromotListFromServer();
}

void OstranaManagers::RequestPromotListFail(const std::string& reason) {
    LogError("RequestPromotListFail:{}", reason);
    if (!enablePromot() || std::exchange(hasRetryRequestPromotList, true)) {
        if (!pageIsOut_) FailUnPromotRequests();
        return;
    }
    PrintMessage("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
}

void OstranaManagers::RequestUnPromotListFromServer() {
    // The lock can be free while a page is out; asking again would list that page twice and skip the next.
    if (pageIsOut_) return;
    PrintMessage("RequestUnPromotListFromServer : target Page {}", unPromotGamesCurrentPage);
    if (!enablePromot()) return RequestUnPromotListFail(PromotDebug::HasDisablePromot);
    if (HasReachUnPromotListEnd()) return RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
    pageIsOut_ = true;
    StartWork(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage,
        Handler(this, &Self::RequestUnPromotListSuccess, "RequestUnPromotListSuccess Error:"),
        std::bind_front(&Self::RequestUnPromotListFail, this), unPromotResourceTypes));
}

void OstranaManagers::RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply) {
    pageIsOut_ = false;
    PrintMessage("GetUnPromotListSuccess:{}, current page :{}, game Count :{}", reply.ResponeState(),
                 unPromotGamesCurrentPage, reply.games.size());
    if (reply.games.empty()) {
        PrintMessage("RequestUnPromotListSuccess Reach End page :{}", unPromotGamesCurrentPage);
        unPromotGamesCurrentPage = -1;
    } else {
        ++unPromotGamesCurrentPage;
        if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(reply.games.size());
    }
    GameList page = WithResources(reply.games, unPromotResourceTypes);
    TakeInstalled(page);
    const GameList additions = ChooseAdditions(page);
    if (Append(unPromotGames, page) || unPromotGames.size() >= kMostGamesOfAList) unPromotGamesCurrentPage = -1;
    additions.empty() ? DeliverPromotGames() : RequestAdditionResourceFromServer(additions);

    DeliverUnPromotGames();
    if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
}

void OstranaManagers::RequestUnPromotListFail(const std::string& reason) {
    LogError("RequestUnPromotListFail:{}", reason);
    if (reason == PromotDebug::WaitForLastOneRequest) return;
    pageIsOut_ = false;
    FailUnPromotRequests();
    DeliverPromotGames();
}

GameList OstranaManagers::ChooseAdditions(GameList& page) {
    GameList additions;
    while (_cullInstalledGames && !page.empty() && promotGames_Addition.size() < promotGames_Installed.size()) {
        const Game& installed = promotGames_Installed[promotGames_Addition.size()];
        PrintMessage("Replace Promot Target :{} with :{}", installed->ToString(), page.front()->ToString());
        promotGames_Addition.push_back(additions.emplace_back(page.front()));
        page.erase(page.begin());
    }
    return additions;
}

void OstranaManagers::RequestAdditionResourceFromServer(const GameList& additions) {
    if (!enablePromot()) return RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
    std::vector<PromotRequestBodyGameResource> wanted;
    for (const Game& game : additions) {
        if (game) wanted.push_back({game->game_id, JsonCustom::EnumIntToString(promotListResourceTypes)});
    }
    StartWork(ServerConnector::RequestGamePromotResources(
        Handler(this, &Self::RequestAdditionResourceSuccess, "RequestAdditionResourceSuccess exception:"),
        std::bind_front(&Self::RequestAdditionResourceFail, this), wanted));
}

void OstranaManagers::RequestAdditionResourceSuccess(const PromotResponseBodyAdditionPromotGames& reply) {
    PrintMessage("RequestAdditionResourceSuccess: result count {} old Promot Game Count {}", reply.results.size(),
                 promotGames.size());
    for (const Game& result : reply.results) {
        const auto pending =
            std::ranges::find(promotGames_Addition, result->game_id, &PromotResponseBodyGameInfo::game_id);
        const auto position = pending - promotGames_Addition.begin();
        if (pending == promotGames_Addition.end() || position >= std::ssize(promotGames_Installed)) {
            LogError("Unknow Addition Game Id:{}", result->game_id);
            continue;
        }
        const Game addition = *pending;
        const auto installed = promotGames_Installed.begin() + position;
        if (result->HasResources(promotListResourceTypes)) {
            addition->resources = result->resources;
            promotGames.push_back(addition);
            PrintMessage("Replace Promot Success :{} with :{}", (*installed)->ToString(), addition->ToString());
        } else {
            LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot {}", addition->name);
            unPromotGames.push_back(addition);
        }
        promotGames_Addition.erase(pending);
        promotGames_Installed.erase(installed);
    }
    DeliverPromotGames();
}

void OstranaManagers::RequestAdditionResourceFail(const std::string& reason) {
    LogError("RequestAdditionResourceFail:{}", reason);
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
    DeliverPromotGames();
}

}  // namespace nextstop::Ostrana
