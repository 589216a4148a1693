#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The system around the game: what it calls us, its other apps, and its folders.
namespace nextstop::Host {

inline constexpr const char* kApplicationId = "example.nextstop.bus";
inline constexpr const char* kProductName = "Next Stop";
/// The program's own version, "1.0.0": the one that the build's project declares.
const char* Version();
/// A desktop has none, so store pages open in their web form.
inline constexpr bool kHasStoreApp = false;

/// Random, made on first use and then saved.
std::string DeviceId();
/// On a desktop, the setting `device.installedApps` answers.
bool IsAppInstalled(std::string_view package);

/// Hands an address to the system's browser or store; a headless run only notes it. False, with an error in the log,
/// unless its scheme is https, http, market or itms.
bool OpenUrl(const std::string& url);
/// The same for an address that the game made or its user typed, which may also be a mailto or file address.
bool OpenOwnUrl(const std::string& url);
/// What a headless run has noted since the last call.
std::vector<std::string> TakeOpenedUrls();

/// How much the device's shaders can do, on a scale where 40 is a desktop's: the setting `device.shaderLevel`.
int ShaderLevel();

/// The setting `cache.dir`, or the user's XDG cache folder. It is shared with other programs.
std::filesystem::path CacheFolder();

}  // namespace nextstop::Host
