#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

namespace promo {

using Json = nlohmann::json;

/// The invented games and their media, as the protocol describes them.
class Catalogue {
public:
    /// `mediaUrl` is the address under which Media() is served.
    Catalogue(const std::filesystem::path& folder, const std::string& mediaUrl);

    /// The games of the list "inner", "ext" or "inactive", each with its resources of those types.
    Json List(std::string_view list, const Json& types) const;
    /// Null for an unknown id.
    Json Game(const Json& id, const Json& types) const;
    /// The bytes of "<game>/<file>"; null when there is no such file.
    const std::string* Media(const std::string& name) const;

private:
    struct Entry {
        std::string list;
        Json game;
    };

    std::vector<Entry> entries_;
    std::map<std::string, std::string> media_;
};

/// The store's web page of one of the publisher's games.
std::string StorePage(std::string_view id);

}  // namespace promo
