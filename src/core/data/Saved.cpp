/*
 * Moves field values between records and the preferences. Each Load passes the value already held
 * as the fallback, so with no saved entry the field keeps its default. Item keys are also checked
 * against the list of keys of their schema, both when loaded and when assigned.
 */
#include "core/data/Saved.h"

#include "core/data/GameDataExtensions.h"
#include "platform/store/Preferences.h"

namespace nextstop {

std::string Range::Refusal(int value) const {
    // The upper end is named only when the field has one: a range of 0 to 5 refuses 7 with "must
    // be from 0 to 5, not 7".
    if (most == std::numeric_limits<int>::max()) return fmt::format("must be at least {}, not {}", least, value);
    return fmt::format("must be from {} to {}, not {}", least, most, value);
}

namespace detail {

void Load(const std::string& key, int& value, Range range) {
    const int saved = Preferences::GetInt(key, value);
    if (range.Holds(saved)) {
        value = saved;
    } else {
        Log::Error("{}: the saved {} {}; {} is used", Preferences::Path().string(), key, range.Refusal(saved), value);
    }
}

void Load(const std::string& key, float& value) {
    value = Preferences::GetFloat(key, value);
}

void Load(const std::string& key, bool& value) {
    // Flags are stored as integers, and only 1 reads back as true.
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
    // A saved key that the schema does not list counts as nothing saved, so the caller keeps what
    // it holds.
    if (saved.empty() || std::ranges::count(GameDataExtensions::GetKeysList(schema), saved) == 0) return std::nullopt;
    return saved;
}

}  // namespace detail

void SavedItemKey::Assign(const Value& value) {
    const std::string& key = value.AsText();
    if (std::ranges::count(GameDataExtensions::GetKeysList(schema_), key) == 0) {
        value.Reject(fmt::format("the key of a {}", schema_));
    }
    *this = key;
}

}  // namespace nextstop
