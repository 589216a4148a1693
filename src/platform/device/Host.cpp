/*
 * Answers questions about the surrounding system from saved preferences, settings and environment
 * variables, and passes addresses on to SDL. OpenUrl and OpenOwnUrl judge an address by its
 * scheme, and what they accept ends in HandOver. A headless run opens nothing: HandOver keeps the
 * address in shared state until TakeOpenedUrls collects it.
 */
#include "platform/device/Host.h"

#include <SDL.h>

#include <utility>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/net/Digest.h"
#include "platform/net/HttpClient.h"
#include "platform/reflect/Text.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"

namespace nextstop::Host {
namespace {

constexpr const char* kDeviceIdKey = "DeviceId";

struct Opened {
    std::vector<std::string> urls;
};

/// Addresses come from servers, and other schemes can start programs or show the player's files.
bool IsSafeToOpen(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    return (scheme == "https" || scheme == "http" || scheme == "market" || scheme == "itms") &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

// Does not look at the scheme, so callers decide that first. Noting an address in a headless run
// counts as success.
bool HandOver(const std::string& url) {
    if (Application::Current().GetOptions().headless) {
        State<Opened>().urls.push_back(url);
    } else if (SDL_OpenURL(ReplaceAll(url, " ", "%20").c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

const char* Version() {
    return NEXTSTOP_VERSION;
}

std::string DeviceId() {
    // Only an empty preference leads to a new token, so clearing it gives the device a new
    // identity on the next call.
    if (Preferences::GetString(kDeviceIdKey).empty()) Preferences::SetString(kDeviceIdKey, RandomToken(16));
    return Preferences::GetString(kDeviceIdKey);
}

bool IsAppInstalled(std::string_view package) {
    // Names are compared whole after trimming, so the setting "a.b, c.d" contains "c.d" but not
    // "c".
    const auto named = [&](const std::string& installed) { return Trim(installed) == package; };
    return !package.empty() && std::ranges::any_of(Split(Settings::Text("device.installedApps"), ','), named);
}

bool OpenUrl(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Log::Error("Refused to open {}: it is neither a web nor a store address", url);
        return false;
    }
    return HandOver(url);
}

bool OpenOwnUrl(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    return scheme == "mailto" || scheme == "file" ? HandOver(url) : OpenUrl(url);
}

std::vector<std::string> TakeOpenedUrls() {
    // The exchange leaves an empty list behind, so an address is reported once.
    return std::exchange(State<Opened>().urls, {});
}

int ShaderLevel() {
    return Settings::Integer("device.shaderLevel", 40);
}

std::filesystem::path CacheFolder() {
    // The first answer wins: the setting, then XDG_CACHE_HOME, then .cache under HOME, then the
    // data folder. A variable that is set but empty counts as missing.
    if (const std::string chosen = Settings::Text("cache.dir"); !chosen.empty()) return chosen;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache";
    return Application::Current().GetOptions().dataDir;
}

}  // namespace nextstop::Host
