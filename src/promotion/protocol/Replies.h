#pragma once

#include "promotion/protocol/GameRecord.h"

// What the server answers. A key that is missing leaves its field empty, false or zero.
namespace nextstop::Ostrana {

struct PromotResponseBodyMessage {
    static void Describe(Description<PromotResponseBodyMessage>& d);

    std::string code;
    std::string msg;

    bool IsSuccess() const { return code == "0000"; }
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    std::string ToString() const { return ResponeState(); }
    /// Tidies a reply that has just been read. The replies with games hide this with their own.
    void CheckAndFixNullError() {}
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    static void Describe(Description<PromotResponseBodyPromotFlag>& d);

    bool enable_promote_other = false;
    /// The store pages of the publisher and of this game.
    std::string account_url;
    std::string game_url;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    static void Describe(Description<PromotResponseBodyOnPromotGames>& d);
    void CheckAndFixNullError();

    GameList inner_games;
    GameList ext_games;
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    static void Describe(Description<PromotResponseBodyUnPromotGames>& d);
    void CheckAndFixNullError();

    GameList games;
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    static void Describe(Description<PromotResponseBodyAdditionPromotGames>& d);
    void CheckAndFixNullError();

    GameList results;
};

}  // namespace nextstop::Ostrana
