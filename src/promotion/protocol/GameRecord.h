#pragma once

#include "promotion/protocol/PromotTypes.h"

namespace nextstop::Ostrana {

/// One picture or video of a game. Every text in it comes from the server, and none can be trusted.
struct PromotResponseBodyResourceInfo {
    static void Describe(Description<PromotResponseBodyResourceInfo>& d);

    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    std::string ToString() const;
    std::string Info() const;
    /// "4_17.mp4": the type's number, the id, and the extension of `name`.
    std::string GetCacheFileName() const;
};

struct PromotResponseBodyGameInfo {
    static void Describe(Description<PromotResponseBodyGameInfo>& d);

    std::string name;
    std::string game_id;
    std::string price;
    /// Its store page.
    std::string url;
    /// Meant for interstitials.
    bool interstitial = false;
    /// The number of installs, often a range: "1,000 - 5,000".
    std::string install;
    double rating_value = 0;  ///< out of 5
    std::string rating_count;

    std::string ToString() const;
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    static void Describe(Description<PromotResponseBodyGameInfoAndResource>& d);

    std::vector<PromotResponseBodyResourceInfo> resources;

    std::string ToString() const;
    /// The first of that type, or null.
    const PromotResponseBodyResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const;
    /// Whether it has one of every type; each missing type is printed.
    bool HasResources(const ResourceTypes& types) const;
};

/// One record, shared by every list and view that holds the game.
using Game = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using GameList = std::vector<Game>;

}  // namespace nextstop::Ostrana
