/*
 * Forwards keyed reads and writes to one PreferenceFile held by the Store system. Setters change
 * that object at once, and the system asks it to commit in the Commit phase, holding off for a
 * while after a commit that fails. Readers go through Find, which gives null both for a missing
 * key and for another kind of value, so a single fallback path serves both.
 */
#include "platform/store/Preferences.h"

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/reflect/Codec.h"
#include "platform/store/PreferenceFile.h"

namespace nextstop::Preferences {
namespace {

constexpr double kRetrySeconds = 1;

struct Store : System {
    PreferenceFile file{Application::Current().GetOptions().dataDir,
                        [](const std::string& error) { Log::Error("{}", error); }};
    double nextAttempt = 0;

    void Run(Phase phase) override {
        if (phase != Phase::Commit) return;
        // A commit that fails at 10.0 is not tried again before 11.0. Quitting ignores the wait,
        // since no later frame would come to try again.
        if (Clock::Real() < nextAttempt && !Application::Current().IsQuitting()) return;
        if (!file.Commit()) nextAttempt = Clock::Real() + kRetrySeconds;
    }
};

PreferenceFile& File() {
    return State<Store>().file;
}

template <class T>
const T* Find(std::string_view key) {
    // std::get_if accepts a null pointer and returns null, so an absent key needs no test of its
    // own.
    return std::get_if<T>(File().Find(key));
}

}  // namespace

void Open() {
    File();
}

std::filesystem::path Path() {
    return File().Path();
}

bool Saving() {
    return File().Saving();
}

bool Has(std::string_view key) {
    return File().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // The two kinds are stored apart, so the int is tried first: after SetInt of 3 this gives 3.0,
    // while GetInt on a stored float gives the fallback.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    File().Set(key, std::string(value));
}

void Remove(std::string_view key) {
    File().Remove(key);
}

void RemoveAll() {
    File().RemoveAll();
}

Value Get(std::string_view key) {
    const PreferenceValue* value = File().Find(key);
    return value ? std::visit([](const auto& held) { return Value(held); }, *value) : Value();
}

void Set(std::string_view key, const Value& value) {
    if (value.IsNull()) return Remove(key);
    // A flag is stored as the int 1 or 0, so Get later returns a whole number, not a flag.
    if (value.IsFlag()) return SetInt(key, value.AsFlag());
    if (value.IsInteger()) return SetInt(key, FromValue<int>(value));
    if (value.IsNumber()) return SetFloat(key, FromValue<float>(value));
    SetString(key, value.AsText());
}

}  // namespace nextstop::Preferences
