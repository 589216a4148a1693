/*
 * Binds command line options to an Options object and the name of the first scene. The parser
 * keeps references to both, so they must live until parsing is over; values that do not fit end
 * the parsing with a validation error.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "platform/app/Options.h"
#include "platform/resources/Content.h"

namespace nextstop {

/// The options that the game and `playtest` share.
inline void AddRunOptions(CLI::App& cli, Options& options, std::string& firstScene) {
    cli.add_option("--data-dir", options.dataDir, "Folder of the saved progress and settings.json")->type_name("DIR");
    // Takes one value each time, so it is repeated for more settings and does not swallow the
    // argument after it.
    cli.add_option("--set", options.settings, "A setting that holds over settings.json")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    cli.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
    cli.add_option("--scene", firstScene, "Start at this scene")->type_name("NAME");

    const auto editSources = [&options] {
        // Goes two folders up: from /p/build/content it would arrive at /p/content.
        options.editedContent = Content::Folder().parent_path().parent_path() / "content";
        if (!std::filesystem::is_directory(*options.editedContent / "templates")) {
            throw CLI::ValidationError("--editor", "it needs the project's content/ folder beside build/");
        }
    };
    cli.add_flag_callback("--editor", editSources, "Open the inspector over the game; F1 hides it");

    const auto readSize = [&options](const std::string& text) {
        constexpr int kSmallest = 64, kLargest = 8192;
        char rest = 0;
        // The last %c catches trailing text: "800x600" reads 2 values and passes, "800x600p" reads
        // 3 and "800" only 1. Five digits at most cannot overflow an int.
        const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
        const auto [least, most] = std::minmax(options.width, options.height);
        if (!read || least < kSmallest || most > kLargest) {
            throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192");
        }
    };
    cli.add_option_function<std::string>("--size", readSize, "Screen size in pixels")->type_name("WxH");
}

}  // namespace nextstop
