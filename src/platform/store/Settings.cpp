#include "platform/store/Settings.h"

#include <map>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"

namespace nextstop::Settings {
namespace {

struct Store {
    Store() {
        const Options& options = Application::Current().GetOptions();
        if (const auto file = options.dataDir / "settings.json"; std::filesystem::exists(file)) {
            const Value root = ReadJsonFile(file);
            ReadingAt(file.string(), [&] { Flatten("", root); });
        }
        for (const std::string& pair : options.settings) {
            const size_t equals = pair.find('=');
            // The pair is not quoted: it may be a secret whose key was forgotten.
            if (equals == 0 || equals == pair.npos) throw DataError("--set takes KEY=VALUE");
            values[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
    }

    void Flatten(const std::string& prefix, const Value& table) {
        for (const auto& [key, value] : table.AsTable()) {
            if (value.IsTable()) {
                Flatten(prefix + key + ".", value);
            } else if (value.IsList()) {
                throw DataError(fmt::format("{}{}: expected a text or a number, found a list", prefix, key));
            } else if (!value.IsNull()) {
                values[prefix + key] = value.IsText() ? value.AsText() : ToJson(value);
            }
        }
    }

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

void Open() {
    State<Store>();
}

std::string Text(std::string_view key, std::string_view fallback) {
    const auto& values = State<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Integer(std::string_view key, int fallback) {
    const std::string text = Text(key, std::to_string(fallback));
    const std::optional<int> number = ParseInt(text);
    if (!number) Log::Error("The setting {} must be a whole number, not \"{}\"; using {}", key, text, fallback);
    return number.value_or(fallback);
}

}  // namespace nextstop::Settings
