/*
 * Builds one flat map from dotted keys to texts, first from the settings file and then from the
 * command-line pairs, so that a pair replaces what the file says. Known keys are then checked
 * against a table of rules, and removed if they break them. The map is filled once, when the Store
 * is made, and lookups only read it. Values are kept as text whatever their kind, and Integer
 * parses them at each call.
 */
#include "platform/store/Settings.h"

#include <fmt/ranges.h>

#include <map>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"

namespace nextstop::Settings {
namespace {

/// What a setting may hold. Those not listed take any text.
struct Rule {
    std::string_view key;
    int least = 0, most = 0;                ///< for a whole number
    std::vector<std::string_view> choices;  ///< for one of several words

    /// Why `text` will not do, or nothing.
    std::optional<std::string> Refuse(const std::string& text) const {
        // A rule with choices ignores its range. The match is exact, so "None" is refused where
        // "none" is a choice.
        if (!choices.empty()) {
            if (std::ranges::count(choices, text) > 0) return std::nullopt;
            return fmt::format("must be one of {}", fmt::join(choices, ", "));
        }
        // Both limits are included: for promotion.port, 1 and 65535 pass, while 0, 65536 and a
        // text that is no number are refused.
        if (const auto number = ParseInt(text); number && *number >= least && *number <= most) return std::nullopt;
        return fmt::format("must be a whole number from {} to {}", least, most);
    }
};

const Rule kRules[] = {
    {.key = "ads.fill", .choices = {"all", "none", "rewarded", "fail"}},
    {.key = "audio.output", .choices = {"speakers", "none", "loopback"}},
    {.key = "http.stallTimeout", .least = 1, .most = 3600},
    {.key = "promotion.port", .least = 1, .most = 65535},
    {.key = "cache.maxMegabytes", .least = 0, .most = 1'000'000},
    {.key = "device.shaderLevel", .least = 0, .most = 1000},
};

struct Setting {
    std::string text;
    std::string from;  ///< the file, or the option, that gave it
};

struct Store {
    Store() {
        const Options& options = Application::Current().GetOptions();
        if (const auto file = options.dataDir / "settings.json"; std::filesystem::exists(file)) {
            const Value root = ReadJsonFile(file);
            ReadingAt(file.string(), [&] { Flatten("", root, file.string()); });
        }
        for (const std::string& pair : options.settings) {
            // Only the first "=" splits the pair: "a=b=c" gives the key "a" and the text "b=c",
            // and "a=" stores an empty text.
            const size_t equals = pair.find('=');
            // The pair is not quoted: it may be a secret whose key was forgotten.
            if (equals == 0 || equals == pair.npos) throw DataError("--set takes KEY=VALUE");
            values[pair.substr(0, equals)] = {pair.substr(equals + 1), "--set"};
        }
        // Runs after both sources are merged. A bad pair that replaced a good value from the file
        // therefore leads to the default, not back to the file's value.
        for (const Rule& rule : kRules) Check(rule);
    }

    // The prefix carries its closing dot: the table "ads" is entered with "ads.", so its "fill" is
    // stored as "ads.fill". A null is skipped and leaves the key as if it were not written.
    void Flatten(const std::string& prefix, const Value& table, const std::string& file) {
        for (const auto& [key, value] : table.AsTable()) {
            if (value.IsTable()) {
                Flatten(prefix + key + ".", value, file);
            } else if (value.IsList()) {
                throw DataError(fmt::format("{}{}: expected a text or a number, found a list", prefix, key));
            } else if (!value.IsNull()) {
                // Numbers and flags are kept as their JSON text, so 30 becomes "30", which
                // ParseInt can read again.
                values[prefix + key] = {value.IsText() ? value.AsText() : ToJson(value), file};
            }
        }
    }

    /// A value that breaks its rule is reported, and left out so that its default holds.
    void Check(const Rule& rule) {
        const auto found = values.find(rule.key);
        if (found == values.end()) return;
        // These refer into the map entry, so the message has to be logged before the entry is
        // erased.
        const auto& [text, from] = found->second;
        if (const auto problem = rule.Refuse(text)) {
            Log::Error("{}: the setting {} {}, not \"{}\"; its default is used", from, rule.key, *problem, text);
            values.erase(found);
        }
    }

    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Setting, std::less<>> values;
};

}  // namespace

void Open() {
    State<Store>();
}

std::string Text(std::string_view key, std::string_view fallback) {
    const auto& values = State<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second.text;
}

int Integer(std::string_view key, int fallback) {
    // The fallback goes through the same parsing, so an absent or rejected setting gives it back
    // without a report.
    const std::string text = Text(key, std::to_string(fallback));
    const std::optional<int> number = ParseInt(text);
    if (!number) Log::Error("The setting {} must be a whole number, not \"{}\"; using {}", key, text, fallback);
    return number.value_or(fallback);
}

}  // namespace nextstop::Settings
