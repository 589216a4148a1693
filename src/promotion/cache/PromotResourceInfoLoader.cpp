/*
 * Takes a picture or video from finished download to something that can be shown. ResetInfo()
 * comes first, since the checks and the cache name are read from resourceInfo; then SetFile() or
 * SetData() passes the bytes through Accepts(), tries to give them a place in the cache folder,
 * and ends in Succeed() or Fail(). After a success the bytes are either in the file at _filePath
 * or, when that is empty, in `data`. GetSprite() makes the texture from whichever there is on
 * first request, and can still turn the success into a failure through Refuse().
 */
#include "promotion/cache/PromotResourceInfoLoader.h"

#include "platform/net/Digest.h"
#include "platform/render/gl/Texture.h"
#include "platform/render/gl/UntrustedPicture.h"
#include "platform/resources/Content.h"
#include "promotion/PromotDebug.h"
#include "promotion/cache/PromotCache.h"

namespace nextstop::Ostrana {

void PromotResourceInfoLoader::Describe(Description<PromotResourceInfoLoader>& d) {
    using Self = PromotResourceInfoLoader;
    d.State("state", &Self::state).State("resourceInfo", &Self::resourceInfo).State("_filePath", &Self::_filePath);
}

namespace {

// The sums are compared as text, so the same sum in another letter case is a mismatch.
bool Matches(const std::string& current, const std::string& md5) {
    if (current != md5) PromotDebug::LogError("FileMD5:{}, current md5 {}", md5, current);
    return current == md5;
}

bool IsPicture(PromotResourceType type) {
    return type != PromotResourceType::ShortVideo;
}

}  // namespace

bool PromotResourceInfoLoader::CheckMd5(std::string_view bytes, const std::string& md5) {
    return Matches(Md5(bytes), md5);
}

// Assigning a new loader clears the texture, the path, the bytes and the manager's notes in one
// go. The resource is taken by value, so passing this loader's own resourceInfo works too.
void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo resource) {
    *this = {};
    resourceInfo = std::move(resource);
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

bool PromotResourceInfoLoader::Accepts(const std::string& md5, const std::function<Pixels()>& statedSize) const {
    // An empty sum on either side is refused, so a resource without an MD5 cannot succeed.
    // `statedSize` is a callback so that the size is read only for a picture whose sum has
    // matched.
    if (md5.empty() || resourceInfo.md5.empty() || !Matches(md5, resourceInfo.md5)) {
        PromotDebug::LogError("Error Data File MD5{}", resourceInfo.ToString());
        return false;
    }
    if (!IsPicture(resourceInfo.resource_type)) return true;
    // Stays 0x0 when the size cannot be read, which passes the limit below.
    Pixels size{0};
    // Bytes that are no picture at all fail when the picture is asked for, as they always have.
    try {
        size = statedSize();
    } catch (const std::exception&) {
    }
    // 2048x1000 passes; 2049x10 does not.
    if (std::max(size.x, size.y) <= kLongestPictureSide) return true;
    PromotDebug::LogError("{}except :a picture of {}x{} is larger than {} on a side", resourceInfo.url, size.x, size.y,
                          kLongestPictureSide);
    return false;
}

void PromotResourceInfoLoader::Succeed(std::string filePath) {
    _filePath = std::move(filePath);
    state = LoaderState::Success;
}

void PromotResourceInfoLoader::Fail() {
    data.reset();
    _filePath.clear();
    state = LoaderState::Failed;
}

PromotCache::FileHold PromotResourceInfoLoader::Hold() const {
    // Bytes held in memory have an empty path, and no file to hold.
    return _filePath.empty() ? PromotCache::FileHold() : PromotCache::FileHold(resourceInfo.GetCacheFileName());
}

bool PromotResourceInfoLoader::LostItsFile() const {
    std::error_code meansGone;
    return state == LoaderState::Success && !_filePath.empty() && !std::filesystem::exists(_filePath, meansGone);
}

void PromotResourceInfoLoader::DropData() {
    data.reset();
    // A picture not yet drawn holds the bytes too, wherever it is shown; once drawn, it keeps only its pixels.
    if (_sprite && _sprite->HoldsBytes()) {
        // Views may share this texture, so dropping the pointers here would not free the bytes:
        // the texture has to let go itself.
        _sprite->LetGoOfBytes();
        _sprite = nullptr;
    }
    // As a failure, so that it is fetched again no sooner than one.
    if (!_sprite && state == LoaderState::Success) state = LoaderState::Failed;
}

void PromotResourceInfoLoader::SetFile(const std::string& file) {
    const std::string name = resourceInfo.GetCacheFileName();
    // A path other than the cached one is a file on its way, to be moved in or removed; the cached
    // file is used where it is.
    const bool arriving = !file.empty() && file != PromotCache::GetCacheFullPath(name);
    std::error_code unreadable;
    // On an error file_size() gives the largest value, which is above 0, so the error code has to
    // be tested after it.
    const bool some = !file.empty() && std::filesystem::file_size(file, unreadable) > 0 && !unreadable;
    std::string path;
    // A missing, empty or unreadable file gets an empty sum, which Accepts() refuses.
    if (Accepts(some ? Md5File(file) : "", [&] { return ReadUntrustedPictureSize(file); })) {
        path = arriving ? MoveInWithRoom(name, file) : file;
    } else if (arriving) {
        std::filesystem::remove(file, unreadable);
    }
    // MoveInWithRoom() may have left the bytes in `data` and given no path, which is still a
    // success.
    path.empty() && !data ? Fail() : Succeed(std::move(path));
}

std::string PromotResourceInfoLoader::MoveInWithRoom(const std::string& name, const std::string& file) {
    std::error_code unreadable;
    const uintmax_t size = std::filesystem::file_size(file, unreadable);
    if (PromotCache::ClaimCachesDirBytes(size)) {
        std::string path = PromotCache::MoveFileToCachesDir(name, file);
        // A write error, as in a folder that has just become read-only: the bytes stay in memory, when they are still
        // there and a loader may hold them.
        if (path.empty() && size <= kMostBytesInMemory && std::filesystem::is_regular_file(file, unreadable)) {
            // A file of 10 MiB is kept this way; one of 20 MiB is over kMostBytesInMemory, and
            // SetFile() then fails the loader.
            data = std::make_shared<const std::string>(ReadFile(file));
            std::filesystem::remove(file, unreadable);
        }
        return path;
    }
    LogNoRoom();
    std::filesystem::remove(file, unreadable);
    return "";
}

void PromotResourceInfoLoader::LogNoRoom() const {
    PromotDebug::PrintMessage(
        "PromotCache: the files on show leave no room in cache.maxMegabytes for {}; it is not kept",
        resourceInfo.Info());
}

void PromotResourceInfoLoader::SetData(std::string bytes) {
    // The callback refers to `bytes`, so they must not be moved away before this check is done.
    if (!Accepts(bytes.empty() ? "" : Md5(bytes), [&] { return UntrustedPictureSize(bytes); })) return Fail();
    // A folder that can be written has room, or the file is refused as any that comes in; one that cannot be written
    // leaves the bytes in memory.
    const bool room = PromotCache::ClaimCachesDirBytes(bytes.size());
    // No room can also mean a folder that cannot be written, so a trial file tells the two apart.
    if (!room && !PromotCache::WritablePartialFilePath().empty()) {
        LogNoRoom();
        return Fail();
    }
    Succeed(room ? PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), bytes, false) : "");
    // Moved only now, because saving needed the bytes; an empty path means that they were not
    // saved.
    if (_filePath.empty()) data = std::make_shared<const std::string>(std::move(bytes));
}

void PromotResourceInfoLoader::Refuse(const std::string& why) {
    PromotDebug::LogError("{}except :{} is refused as damaged: {}", resourceInfo.url, resourceInfo.GetCacheFileName(),
                          why);
    // Copied because Fail() clears the path, which is still needed to delete the file.
    const std::string file = _filePath;
    _sprite = nullptr;
    Fail();
    std::error_code unremovable;
    if (!file.empty()) std::filesystem::remove(file, unremovable);
}

std::shared_ptr<Texture> PromotResourceInfoLoader::GetSprite() {
    // Damage can show up after the texture was handed out, so it is looked for on each call.
    // Refuse() clears the texture and the state, and the next line then gives null.
    if (_sprite && _sprite->IsDamaged()) Refuse(_sprite->Damage());
    if (_sprite || state != LoaderState::Success) return _sprite;
    if (_filePath.empty() && !data) {
        PromotDebug::LogError("Data Load Error with empty");
        return _sprite;
    }
    try {
        _sprite = _filePath.empty() ? Texture::Untrusted(data) : Texture::Untrusted(std::filesystem::path(_filePath));
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    return _sprite;
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
    // Bytes held in memory have no file, which is no error.
    if (_filePath.empty() && !data && state == LoaderState::Success) {
        PromotDebug::LogError("Data Load Error with empty");
    }
    return _filePath;
}

std::string PromotResourceInfoLoader::ToString() const {
    return fmt::format("({},{})", resourceInfo.resource_id, EnumName(state));
}

void PromotResourceInfoLoaderArray::Describe(Description<PromotResourceInfoLoaderArray>& d) {
    using Self = PromotResourceInfoLoaderArray;
    d.State("resourceType", &Self::resourceType).State("loaders", &Self::loaders);
}

LoaderList& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& groups,
                                                      PromotResourceType type) {
    const auto found = std::ranges::find(groups, type, &PromotResourceInfoLoaderArray::resourceType);
    // Appending can move the groups in memory, so a list taken earlier from the same vector must
    // not be used after this call.
    return (found != groups.end() ? *found : groups.emplace_back(PromotResourceInfoLoaderArray{type})).loaders;
}

}  // namespace nextstop::Ostrana
