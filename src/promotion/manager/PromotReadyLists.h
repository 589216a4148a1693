#pragma once

#include "promotion/manager/ManagerRecords.h"

namespace nextstop::Ostrana {

/// Those of `games` that have resources of all these types.
inline GameList WithResources(GameList games, const ResourceTypes& types) {
    std::erase_if(games, [&](const Game& game) { return !game->HasResources(types); });
    return games;
}

/// For each kind of view, the promoted games that could appear in it and those of them whose media are on the device;
/// and the media types that have arrived since the lists were last brought up to date.
class PromotReadyLists {
public:
    /// The games that could appear in one kind of view, and those of them whose media are on the device.
    struct Kind {
        GameList candidates;
        GameList ready;
    };
    /// Whether a game's media of some types are all on the device; `force` may start their downloads.
    using Readiness = std::function<bool(bool force, const Game& game)>;

    GameList banner;  ///< ready; every promoted game is a candidate
    Kind interstitial;
    Kind fullScreen;
    Kind video;
    /// The ready lists of the other views, one for each group of types.
    std::vector<TypeGroup> groups;
    ResourceTypes arrived;
    float timeLeft = 0;  ///< real seconds until they are brought up to date

    /// A game of `ready`, which is first rebuilt from `candidates` if it does not match them; of `candidates` when
    /// none is ready and `requireReady` is false. Only the first `forceLimit` candidates may start downloads (0 or less
    /// is all). A game other than `cullItem` where there is a choice.
    static Game Choose(bool requireReady, const Game& cullItem, const GameList& candidates, GameList& ready,
                       int forceLimit, const Readiness& isReady);

    /// Sets the candidates of the three kinds from a new promoted list, and empties every ready list.
    void Reset(const GameList& candidates, const ResourceTypes& interstitialTypes, const ResourceTypes& fullScreenTypes,
               const ResourceTypes& videoTypes);
    /// Empties everything but the groups themselves, which views hold.
    void Clear();
    /// Takes these games out of every list.
    void Remove(const GameList& gone);
    /// Points `target` at the group of `types`, which get sorted; made if need be. Null for no types.
    void Group(TypeGroup& target, ResourceTypes& types);

    /// A download of this type has arrived.
    void Arrive(PromotResourceType type);
    /// Forgets what has arrived, and starts the count at `interval`.
    void RestartCount(float interval);
    /// Counts real time down while something has arrived; true, and the count starts over, each `interval`.
    bool CountDown(float delta, float interval);
    ResourceTypes TakeArrived() { return std::exchange(arrived, {}); }
};

}  // namespace nextstop::Ostrana
