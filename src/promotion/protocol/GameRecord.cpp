/*
 * Maps the server's game and resource records to fields, and derives from them the texts for
 * display and logs and the names of cached files. A game with resources extends the plain game
 * record with a list that is searched by type. That search also decides whether a game qualifies
 * for a view, through HasResources.
 */
#include "promotion/protocol/GameRecord.h"

#include "platform/reflect/Text.h"
#include "promotion/PromotDebug.h"

namespace nextstop::Ostrana {

void PromotResponseBodyResourceInfo::Describe(Description<PromotResponseBodyResourceInfo>& d) {
    using Self = PromotResponseBodyResourceInfo;
    d.Field("resource_id", &Self::resource_id);
    // As a plain number, so that a type this game does not know is passed over instead of failing the whole reply.
    d.Field(
        "resource_type", [](Self& self) { return static_cast<int>(self.resource_type); },
        [](Self& self, int type) { self.resource_type = PromotResourceType{type}; });
    d.Field("name", &Self::name).Field("size", &Self::size).Field("md5", &Self::md5).Field("url", &Self::url);
}

std::string PromotResponseBodyResourceInfo::ToString() const {
    return fmt::format("({},{},{})", resource_id, EnumName(resource_type), url);
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return fmt::format("({},{},{})", name, size, EnumName(resource_type));
}

// The type, the id and the extension make the name, so type 2, id 15 and "icon.png" give
// "2_15.png". A name with no dot is appended whole: "icon" gives "2_15icon".
std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    const size_t dot = name.rfind('.');
    return fmt::format("{}_{}{}", static_cast<int>(resource_type), resource_id,
                       name.substr(dot == name.npos ? 0 : dot));
}

void PromotResponseBodyGameInfo::Describe(Description<PromotResponseBodyGameInfo>& d) {
    using Self = PromotResponseBodyGameInfo;
    d.Field("name", &Self::name)
        .Field("game_id", &Self::game_id)
        .Field("price", &Self::price)
        .Field("url", &Self::url)
        .Field("interstitial", &Self::interstitial)
        .Field("install", &Self::install)
        .Field("rating_value", &Self::rating_value)
        .Field("rating_count", &Self::rating_count);
}

std::string PromotResponseBodyGameInfo::ToString() const {
    return fmt::format("{}, {}, {}", game_id, name, url);
}

// A rating of 4.25 becomes 42.5, rounds to 43 and shows as "(4.3)".
std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    // Halves go up, as people round; the formatter alone would take 4.25 to 4.2.
    return fmt::format("({:.1f})", std::round(rating_value * 10) / 10);
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? "" : fmt::format("({})", rating_count);
}

// Shows the lower end of a range: "1,000 - 5,000" gives "(1,000)". With no dash the whole text is
// kept, and an empty one gives no parentheses.
std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    return install.empty() ? "" : fmt::format("({})", Trim(install.substr(0, install.find('-'))));
}

void PromotResponseBodyGameInfoAndResource::Describe(Description<PromotResponseBodyGameInfoAndResource>& d) {
    d.Base<PromotResponseBodyGameInfo>().Field("resources", &PromotResponseBodyGameInfoAndResource::resources);
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return fmt::format("{} {}", PromotResponseBodyGameInfo::ToString(), resources.size());
}

// The first match wins if a type is listed twice. The pointer leads into `resources`, so it holds
// only while this record lives and its list is unchanged. An empty list is logged whatever
// `logTargetTypeError` says.
const PromotResponseBodyResourceInfo* PromotResponseBodyGameInfoAndResource::GetResource(
    PromotResourceType type, bool logTargetTypeError) const {
    const auto found = std::ranges::find(resources, type, &PromotResponseBodyResourceInfo::resource_type);
    if (found != resources.end()) return &*found;
    if (resources.empty()) {
        PromotDebug::PrintMessage("{} Empty Resource List, Require {}", name, EnumName(type));
    } else if (logTargetTypeError) {
        PromotDebug::PrintMessage("{} Not Find Target Resource type {}", name, EnumName(type));
    }
    return nullptr;
}

// Counting, unlike a test that stops at the first miss, looks up every type, so each missing one
// is logged. No types at all gives true.
bool PromotResponseBodyGameInfoAndResource::HasResources(const ResourceTypes& types) const {
    return std::ranges::count_if(types, [this](PromotResourceType type) { return !GetResource(type, true); }) == 0;
}

}  // namespace nextstop::Ostrana
