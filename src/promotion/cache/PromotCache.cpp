#include "promotion/cache/PromotCache.h"

#include <fmt/chrono.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "platform/app/Application.h"
#include "platform/device/Host.h"
#include "platform/net/Digest.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/store/Settings.h"
#include "promotion/PromotDebug.h"

namespace nextstop::Ostrana::PromotCache {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVideoPrefix = "4_";
constexpr std::string_view kPartialPrefix = "partial-";
constexpr int kMaxMegabytes = 200;

bool CanUse(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::directory_iterator(folder, error);
    return !error;
}

struct Folder {
    std::string _CachesDir = fs::absolute(Host::CacheFolder() / "cachePromot/");

    Folder() {
        if (!CanUse(_CachesDir)) {
            PromotDebug::LogError("PromotCache --> Common CacheFolder:{} Access Denied! --> Use Self Cache Folder:{}",
                                  _CachesDir, SelfCacheDir());
            _CachesDir = SelfCacheDir();
            CanUse(_CachesDir);
        }
        PromotDebug::PrintMessage("PromotCache.CachesDir:{}", _CachesDir);
    }
};

/// Shared by every hold, so that one outliving the application lets go safely.
struct Holds {
    std::map<std::string, int, std::less<>> counts;
    /// The last trim by bytes left the folder over its budget with held files alone.
    bool overBudget = false;
    bool trimDue = false;
};

struct HoldsState {
    std::shared_ptr<Holds> holds = std::make_shared<Holds>();
};

Holds& CurrentHolds() {
    return *State<HoldsState>().holds;
}

bool IsHeld(const std::string& name) {
    return CurrentHolds().counts.contains(name);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code meansNo;
    return fs::is_regular_file(fs::symlink_status(path, meansNo));
}

void WriteAllBytes(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = PartialFilePath();
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    std::error_code error = out ? std::error_code() : std::error_code(errno ? errno : EIO, std::generic_category());
    if (!error) fs::rename(temporary, path, error);
    if (!error) return;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw std::system_error(error);
}

struct CachedFile {
    std::string name;
    fs::file_time_type written;
    uintmax_t bytes = 0;
};

/// When the file was last read, for the record of what the trim deleted.
std::string LastAccessText(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "?";
    const auto read = std::chrono::system_clock::from_time_t(info.st_atime);
    return fmt::format("{:%F %T}", std::chrono::floor<std::chrono::seconds>(read));
}

/// Every plain file of the folder, newest first, but those still on their way here or in another game; one left
/// behind by a game that stopped counts once it is an hour old. Another game may be trimming too, so a file that has
/// gone is no error.
std::vector<CachedFile> ListFiles() {
    const auto arriving = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::vector<CachedFile> files;
    std::error_code gone;
    for (const fs::directory_entry& entry : fs::directory_iterator(CachesDir(), gone)) {
        CachedFile file{entry.path().filename(), entry.last_write_time(gone)};
        if (!gone) file.bytes = entry.file_size(gone);
        if (file.name.starts_with(kPartialPrefix) && file.written > arriving) continue;
        if (!gone && IsRegularFile(entry)) files.push_back(std::move(file));
    }
    std::ranges::sort(files, std::greater(), &CachedFile::written);
    return files;
}

void Delete(const CachedFile& file) {
    PromotDebug::PrintMessage("Delete Cache File{} -> {}", file.name, LastAccessText(GetCacheFullPath(file.name)));
    RemoveFile(file.name);
}

/// Deletes the oldest of `files` (newest first) that are not held, for as long as `over` says so of the count and the
/// bytes left. Gives whether it still does.
bool DeleteOldest(const std::vector<CachedFile>& files, const std::function<bool(size_t, uintmax_t)>& over) {
    size_t count = files.size();
    uintmax_t bytes = 0;
    for (const CachedFile& file : files) bytes += file.bytes;
    for (auto oldest = files.rbegin(); oldest != files.rend() && over(count, bytes); ++oldest) {
        if (IsHeld(oldest->name)) continue;
        Delete(*oldest);
        --count;
        bytes -= oldest->bytes;
    }
    return over(count, bytes);
}

/// `files` newest first.
void ClampFileCount(const std::vector<CachedFile>& files, int maxCount) {
    DeleteOldest(files, [&](size_t count, uintmax_t) { return maxCount > 0 && count > size_t(maxCount); });
}

}  // namespace

const std::string& CachesDir() {
    return State<Folder>()._CachesDir;
}

std::string SelfCacheDir() {
    return fs::absolute(Application::Current().GetOptions().dataDir / "cache/");
}

bool IsPlainFileName(std::string_view name) {
    constexpr size_t kLongest = 255;
    return !name.empty() && name.size() <= kLongest && name != "." && name != ".." &&
           std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; });
}

std::string GetCacheFullPath(const std::string& name) {
    return CachesDir() + name;
}

std::string CheckCachesDirFileExitPath(const std::string& name) {
    return CheckCachesDirFileExit(name) ? GetCacheFullPath(name) : "";
}

bool CheckCachesDirFileExit(const std::string& name) {
    return IsPlainFileName(name) && IsRegularFile(GetCacheFullPath(name));
}

std::string SaveFileToCachesDir(const std::string& name, std::string_view bytes, bool overrideFile) {
    std::string path = GetCacheFullPath(name);
    if (!IsPlainFileName(name)) {
        const std::invalid_argument error("not a plain file name");
        PromotDebug::LogError("SaveFileToCachesDir {} ExceptionType {} --> Error:{}", path, TypeName(typeid(error)),
                              error.what());
        return "";
    }
    try {
        if (overrideFile || !IsRegularFile(path)) WriteAllBytes(path, bytes);
        return path;
    } catch (const std::exception& error) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :{}-> bytes:{} ExceptionType {} --> Error:{}", path,
                              bytes.size(), TypeName(typeid(error)), error.what());
        return "";
    }
}

std::string PartialFilePath() {
    return CachesDir() + std::string(kPartialPrefix) + RandomToken(8);
}

std::string WritablePartialFilePath() {
    std::string path = PartialFilePath();
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return "";
    close(file);
    unlink(path.c_str());
    return path;
}

std::string MoveFileToCachesDir(const std::string& name, const std::string& from) {
    std::error_code error;
    std::string path = GetCacheFullPath(name);
    if (!IsPlainFileName(name)) {
        error = std::make_error_code(std::errc::invalid_argument);
    } else {
        // A link fails where a file of the name is there, even one that another game has just made.
        fs::create_hard_link(from, path, error);
        if (error == std::errc::file_exists) {
            error.clear();
            // Anything but a file under the name, a link say, is replaced itself and never followed.
            if (!IsRegularFile(path)) fs::rename(from, path, error);
        }
    }
    std::error_code ignored;
    fs::remove(from, ignored);
    if (!error) return path;
    PromotDebug::LogError("SaveFileToCachesDir {} --> Error:{}", path, error.message());
    return "";
}

void RemoveFile(const std::string& name) {
    std::error_code error;
    if (CheckCachesDirFileExit(name)) fs::remove(GetCacheFullPath(name), error);
    if (error) PromotDebug::LogError("Cannot delete {}: {}", GetCacheFullPath(name), error.message());
}

void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    std::vector<CachedFile> videos;
    std::vector<CachedFile> images;
    for (CachedFile& file : ListFiles()) {
        (file.name.starts_with(kVideoPrefix) ? videos : images).push_back(std::move(file));
    }
    PromotDebug::PrintMessage("Video Count:{} maxVideoCount:{}", videos.size(), maxVideoCount);
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:{} maxImageCount:{}", images.size(), maxImageCount);
    ClampFileCount(images, maxImageCount);
}

namespace {

uintmax_t MostBytes() {
    return uintmax_t(std::max(Settings::Integer("cache.maxMegabytes", kMaxMegabytes), 0)) << 20;
}

/// What the files on show take.
uintmax_t HeldBytes() {
    uintmax_t held = 0;
    std::error_code gone;
    for (const auto& [name, count] : CurrentHolds().counts) {
        const uintmax_t bytes = fs::file_size(GetCacheFullPath(name), gone);
        if (!gone) held += bytes;
    }
    return held;
}

}  // namespace

bool ClaimCachesDirBytes(uintmax_t incoming) {
    Holds& holds = CurrentHolds();
    holds.trimDue = false;
    const uintmax_t most = MostBytes();
    // A file that could not come in even with every other file gone costs the other games none of theirs.
    const bool hopeless = most > 0 && incoming > 0 && HeldBytes() + incoming > most;
    const bool over =
        hopeless ||
        (most > 0 && DeleteOldest(ListFiles(), [&](size_t, uintmax_t bytes) { return bytes + incoming > most; }));
    // Only the files in use alone keep it over; another file that cannot come in is no reason to trim again.
    holds.overBudget = most > 0 && DeleteOldest(ListFiles(), [&](size_t, uintmax_t bytes) { return bytes > most; });
    if (holds.overBudget) {
        PromotDebug::PrintMessage(
            "PromotCache: the files in use alone are over cache.maxMegabytes {}; they stay "
            "until they are let go",
            most >> 20);
    }
    return !over;
}

bool HeldFilesFillTheCap(const std::string& refused) {
    const uintmax_t most = MostBytes();
    if (most == 0 || HeldBytes() < most) return false;
    PromotDebug::PrintMessage("PromotCache: the files on show fill cache.maxMegabytes {}; {} is not downloaded",
                              most >> 20, refused);
    return true;
}

void ClaimCachesDirBytesWhenDue() {
    if (CurrentHolds().trimDue) ClaimCachesDirBytes();
}

FileHold::FileHold(const std::string& name) {
    const std::shared_ptr<Holds> holds = State<HoldsState>().holds;
    ++holds->counts[name];
    name_ = std::shared_ptr<const std::string>(new std::string(name), [holds](const std::string* held) {
        const auto count = holds->counts.find(*held);
        if (--count->second == 0) {
            holds->counts.erase(count);
            holds->trimDue = holds->trimDue || holds->overBudget;
        }
        delete held;
    });
}

}  // namespace nextstop::Ostrana::PromotCache
