#pragma once

#include <string>

/// What the person who runs the game has configured: `settings.json` in the data folder, under `--set KEY=VALUE`.
/// In the file, {"ads": {"fill": "none"}} and {"ads.fill": "none"} mean the same.
namespace nextstop::Settings {

/// Reads the settings now. Throws when the file is damaged or a pair has no "=". A known setting of the wrong kind or
/// out of its range is reported, naming where it came from, and its default holds.
void Open();

std::string Text(std::string_view key, std::string_view fallback = "");
/// A value that is not a whole number is reported, and the fallback used.
int Integer(std::string_view key, int fallback);

}  // namespace nextstop::Settings
