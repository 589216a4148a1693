/*
 * Loads the whole catalogue into memory once, then answers lookups from it. The constructor turns
 * each entry of the JSON file into a game with its resources, and keeps the media bytes under the
 * same name that ends their URL. Lookups return filtered copies, so the entries stay as loaded.
 */
#include "promo-server/Catalogue.h"

#include <fmt/format.h>

#include "platform/net/Digest.h"
#include "platform/resources/Content.h"

namespace promo {
namespace {

/// A game's files, in the order of their resource type numbers.
constexpr std::array kFiles{"icon.png", "interstitial.jpg", "rectangle.jpg", "fullscreen.jpg", "video.mp4"};

// `game` is a copy, which may be cut down freely. The stored type is a number and is compared as
// text: type 3 matches "3" in `types`, not a bare 3.
Json WithTypes(Json game, const Json& types) {
    std::erase_if(game["resources"].get_ref<Json::array_t&>(), [&](const Json& resource) {
        return std::find(types.begin(), types.end(), resource["resource_type"].dump()) == types.end();
    });
    return game;
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder, const std::string& mediaUrl) {
    for (const Json& source : Json::parse(nextstop::ReadFile(folder / "catalogue.json"))) {
        const std::string id = source.at("id");
        Json game{{"game_id", id}, {"url", StorePage(id)}, {"resources", Json::array()}};
        for (const char* key : {"name", "price", "interstitial", "install", "rating_value", "rating_count"}) {
            game[key] = source.at(key);
        }
        // The index is the resource type, so the order of kFiles matters. A missing file leaves
        // out that resource alone; game "bus" with type 1 gets the id "bus1".
        for (size_t type = 0; type < kFiles.size(); ++type) {
            const std::string name = id + "/" + kFiles[type];
            if (!std::filesystem::exists(folder / name)) continue;
            const std::string& bytes = media_[name] = nextstop::ReadFile(folder / name);
            game["resources"].push_back({{"resource_id", fmt::format("{}{}", id, type)},
                                         {"resource_type", type},
                                         {"name", kFiles[type]},
                                         {"size", std::to_string(bytes.size())},
                                         {"md5", nextstop::Md5(bytes)},
                                         {"url", mediaUrl + name}});
        }
        // The list's name stays outside the game and so out of the replies.
        entries_.push_back({source.at("list"), std::move(game)});
    }
}

// Keeps the file's order, on which paging relies; an unknown list gives an empty array.
Json Catalogue::List(std::string_view list, const Json& types) const {
    Json games = Json::array();
    for (const Entry& entry : entries_) {
        if (entry.list == list) games.push_back(WithTypes(entry.game, types));
    }
    return games;
}

Json Catalogue::Game(const Json& id, const Json& types) const {
    for (const Entry& entry : entries_) {
        if (entry.game["game_id"] == id) return WithTypes(entry.game, types);
    }
    return nullptr;
}

// The pointer stays good as long as the catalogue, whose map does not change after construction.
const std::string* Catalogue::Media(const std::string& name) const {
    const auto found = media_.find(name);
    return found == media_.end() ? nullptr : &found->second;
}

std::string StorePage(std::string_view id) {
    return fmt::format("https://store.example/store/apps/details?id=example.nextstop.{}", id);
}

}  // namespace promo
