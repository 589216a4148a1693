#pragma once

#include <memory>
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
/// A new name in the folder for a file on its way, which no other game takes for a cached one.
std::string PartialFilePath();
/// A PartialFilePath() that a file has just been made under and removed again, or empty when the folder cannot be
/// written.
std::string WritablePartialFilePath();
/// Moves a finished file in under `name`, unless a file of that name is there already: a cached file is never
/// overwritten. Gives the full path, or empty on failure; `from` is gone either way.
std::string MoveFileToCachesDir(const std::string& name, const std::string& from);

/// While one lives, neither trim deletes the cached file of its name: a view holds the files that it shows, since a
/// picture is read from its file whenever it is drawn and a video while it plays. Copies share the hold.
class FileHold {
public:
    FileHold() = default;
    explicit FileHold(const std::string& name);

    bool IsOf(std::string_view name) const { return name_ && *name_ == name; }

private:
    std::shared_ptr<const std::string> name_;
};

/// Keeps only the newest videos and the newest other files, but those held; a maximum of 0 or less keeps all.
void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
/// Deletes the oldest files, videos or not, until the folder holds at most `cache.maxMegabytes` (200; 0 or less keeps
/// all) less `incoming` bytes. A held file is never deleted, nor is a file still on its way; when the held ones alone
/// are too many, the trim is due again once one of them is let go. Gives whether the folder is within that.
bool ClaimCachesDirBytes(uintmax_t incoming = 0);
/// ClaimCachesDirBytes() when it is due; cheap otherwise.
void ClaimCachesDirBytesWhenDue();
/// The files on show fill `cache.maxMegabytes`, so that no other file may come in; the log says so.
bool HeldFilesFillTheCap(const std::string& refused);

}  // namespace nextstop::Ostrana::PromotCache
