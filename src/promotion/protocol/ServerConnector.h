#pragma once

#include "platform/scene/Routine.h"
#include "promotion/protocol/Replies.h"
#include "promotion/protocol/Requests.h"

/// The client of the promotion server, which the settings `promotion.host`, `.port`, `.appKey` and `.appSecret` name.
/// Each exchange is a routine: nothing is sent until it is started, and stopping it cancels it with no callback.
namespace nextstop::Ostrana::ServerConnector {

inline constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
inline constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
inline constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
inline constexpr const char* getGameResourceListAPI = "/game/resource/list";
inline constexpr const char* sendGameStartEventApi = "/statistic/game/start";
inline constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
inline constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";

template <class Reply>
using Success = std::function<void(const Reply&)>;
/// Also called at the start of an exchange that wants the lock and finds it held; that exchange still goes on.
using Fail = std::function<void(const std::string& reason)>;

/// False in a game that has been given no server.
bool HasHost();
/// The lock. It orders nothing: it only tells that a flag or a page has been asked for.
bool inActioning();

Routine RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                              Success<PromotResponseBodyPromotFlag> success, Fail fail);
Routine RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                              Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                              const ResourceTypes& resource_type);
Routine RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int pageIndex,
                                Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                const ResourceTypes& resource_type);
Routine RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> success, Fail fail,
                                   const std::vector<PromotRequestBodyGameResource>& game_ids);

// `checkActioning` says whether the send uses the lock.
Routine SendGameStartEvent(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning);
Routine SendClickEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                        const PromotEvents& promotIds);
Routine SendDisplayedEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                            const PromotEvents& promotIds);

/// Milliseconds since 1970 in 32 bits, saturated as the servers expect: 2147483647 at any real date.
std::string GetTimeStamp();
/// Signs a body and its timestamp with the secret and the key. Empty when the digest fails.
std::string GetSign(const std::string& first, const std::string& second);
/// The digest of the text as the server sorts it; empty, with the error logged, when the digest fails.
std::string GetSHA1(const std::string& input);

}  // namespace nextstop::Ostrana::ServerConnector
