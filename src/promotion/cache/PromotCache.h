#pragma once

#include <string>

/// The folder of downloaded media, which every game with this library shares. Nothing outside it is ever touched: a
/// name that is not one plain file name is neither found nor saved, and links are not followed.
namespace nextstop::Ostrana::PromotCache {

/// "cachePromot/" under the host's cache folder or, when that cannot be used, SelfCacheDir(). Both end in "/".
const std::string& CachesDir();
std::string SelfCacheDir();

bool IsPlainFileName(std::string_view name);
std::string GetCacheFullPath(const std::string& name);
/// The full path when the file is there, else empty.
std::string CheckCachesDirFileExitPath(const std::string& name);
bool CheckCachesDirFileExit(const std::string& name);

/// The full path, or empty on failure. No other game ever sees the file half written.
std::string SaveFileToCachesDir(const std::string& name, std::string_view bytes, bool overrideFile);
void RemoveFile(const std::string& name);

/// Keeps only the newest videos and the newest other files; a maximum of 0 or less keeps all.
void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);

}  // namespace nextstop::Ostrana::PromotCache
