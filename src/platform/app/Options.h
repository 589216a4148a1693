#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nextstop {

/// How one run of the game is set up.
struct Options {
    /// Holds the saved progress and `settings.json`. Empty means the user's XDG data folder.
    std::filesystem::path dataDir;
    /// Searched for content in this order, before the game's own baked folder.
    std::vector<std::filesystem::path> extraContent;
    /// The content folder that the authoring editor saves to, searched first of all. None for a player.
    std::optional<std::filesystem::path> editedContent;
    /// "KEY=VALUE" pairs that hold over `settings.json`.
    std::vector<std::string> settings;
    uint64_t seed = 1;
    /// The calendar starts at noon of this day and follows the application's clock. Without it, it is the system's.
    std::optional<std::chrono::year_month_day> date;
    int width = 1280;  ///< pixels
    int height = 720;
    /// No window and no sound device; nothing is handed to the system and the log is not printed.
    bool headless = false;
};

}  // namespace nextstop
