/*
 * Binds the keys of each reply to its fields and tidies the game names once a reply has been read.
 * The derived replies describe the base message first, so code and msg are filled along with their
 * own keys. The tidying is not virtual: it must be called on the concrete reply type, as
 * ConnectAPI does, or the base's empty version runs.
 */
#include "promotion/protocol/Replies.h"

#include "platform/reflect/Text.h"

namespace nextstop::Ostrana {
namespace {

void UnescapeNames(const GameList& games) {
    // Each Game must be non-null; Sifted has already dropped null list entries. The shared record
    // itself is changed, so "Cut &amp; Run" becomes "Cut & Run" for every holder.
    for (const Game& game : games) game->name = ReplaceAll(game->name, "&amp;", "&");
}

}  // namespace

void PromotResponseBodyMessage::Describe(Description<PromotResponseBodyMessage>& d) {
    using Self = PromotResponseBodyMessage;
    d.Field("code", &Self::code).Field("msg", &Self::msg);
}

void PromotResponseBodyPromotFlag::Describe(Description<PromotResponseBodyPromotFlag>& d) {
    using Self = PromotResponseBodyPromotFlag;
    d.Base<PromotResponseBodyMessage>()
        .Field("enable_promote_other", &Self::enable_promote_other)
        .Field("account_url", &Self::account_url)
        .Field("game_url", &Self::game_url);
}

void PromotResponseBodyOnPromotGames::Describe(Description<PromotResponseBodyOnPromotGames>& d) {
    using Self = PromotResponseBodyOnPromotGames;
    d.Base<PromotResponseBodyMessage>().Field("inner_games", &Self::inner_games).Field("ext_games", &Self::ext_games);
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    UnescapeNames(inner_games);
    UnescapeNames(ext_games);
}

void PromotResponseBodyUnPromotGames::Describe(Description<PromotResponseBodyUnPromotGames>& d) {
    d.Base<PromotResponseBodyMessage>().Field("games", &PromotResponseBodyUnPromotGames::games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    UnescapeNames(games);
}

void PromotResponseBodyAdditionPromotGames::Describe(Description<PromotResponseBodyAdditionPromotGames>& d) {
    d.Base<PromotResponseBodyMessage>().Field("results", &PromotResponseBodyAdditionPromotGames::results);
}

void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() {
    UnescapeNames(results);
}

}  // namespace nextstop::Ostrana
