#include "core/data/Saved.h"

#include "core/data/GameDataExtensions.h"
#include "platform/store/Preferences.h"

namespace nextstop::detail {

void Load(const std::string& key, int& value) {
    value = Preferences::GetInt(key, value);
}

void Load(const std::string& key, float& value) {
    value = Preferences::GetFloat(key, value);
}

void Load(const std::string& key, bool& value) {
    value = Preferences::GetInt(key, value ? 1 : 0) == 1;
}

void Load(const std::string& key, std::string& value) {
    value = Preferences::GetString(key, value);
}

void Save(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}

void Save(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}

void Save(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

void Save(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::optional<std::string> LoadItemKey(const std::string& key, const std::string& schema) {
    const std::string saved = Preferences::GetString(key, "");
    if (saved.empty() || std::ranges::count(GameDataExtensions::GetKeysList(schema), saved) == 0) return std::nullopt;
    return saved;
}

}  // namespace nextstop::detail

namespace nextstop {

void SavedItemKey::Assign(const Value& value) {
    const std::string& key = value.AsText();
    if (std::ranges::count(GameDataExtensions::GetKeysList(schema_), key) == 0) {
        value.Reject(fmt::format("the key of a {}", schema_));
    }
    *this = key;
}

}  // namespace nextstop
