#include "promotion/cache/PromotResourceInfoLoader.h"

#include "platform/net/Digest.h"
#include "platform/render/gl/Bitmap.h"
#include "platform/render/gl/Texture.h"
#include "promotion/PromotDebug.h"
#include "promotion/cache/PromotCache.h"

namespace nextstop::Ostrana {

void PromotResourceInfoLoader::Describe(Description<PromotResourceInfoLoader>& d) {
    using Self = PromotResourceInfoLoader;
    d.State("state", &Self::state).State("resourceInfo", &Self::resourceInfo).State("_filePath", &Self::_filePath);
}

namespace {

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

void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo resource) {
    *this = {};
    resourceInfo = std::move(resource);
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

void PromotResourceInfoLoader::SetFile(const std::string& file) {
    const std::string name = resourceInfo.GetCacheFileName();
    const bool arriving = !file.empty() && file != PromotCache::GetCacheFullPath(name);
    const auto fail = [&] {
        std::error_code ignored;
        if (arriving) std::filesystem::remove(file, ignored);
        _filePath.clear();
        state = LoaderState::Failed;
    };
    std::error_code unreadable;
    if (file.empty() || std::filesystem::file_size(file, unreadable) == 0 || unreadable || resourceInfo.md5.empty() ||
        !Matches(Md5File(file), resourceInfo.md5)) {
        PromotDebug::LogError("Error Data File MD5{}", resourceInfo.ToString());
        return fail();
    }
    if (IsPicture(resourceInfo.resource_type)) {
        Pixels size{0};
        // Bytes that are no picture at all fail when the picture is asked for, as they always have.
        try {
            size = Bitmap::ReadSize(file);
        } catch (const std::exception&) {
        }
        if (std::max(size.x, size.y) > kLongestPictureSide) {
            PromotDebug::LogError("{}except :a picture of {}x{} is larger than {} on a side", resourceInfo.url, size.x,
                                  size.y, kLongestPictureSide);
            return fail();
        }
    }
    _filePath = arriving ? PromotCache::MoveFileToCachesDir(name, file) : file;
    if (_filePath.empty()) return fail();
    state = LoaderState::Success;
}

std::shared_ptr<Texture> PromotResourceInfoLoader::GetSprite() {
    if (_sprite || state != LoaderState::Success) return _sprite;
    if (_filePath.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return _sprite;
    }
    try {
        _sprite = std::make_shared<Texture>(std::filesystem::path(_filePath), TextureSettings{});
    } catch (const std::exception& error) {
        PromotDebug::LogError("{}except :{}", resourceInfo.url, error.what());
        _filePath.clear();
        state = LoaderState::Failed;
    }
    return _sprite;
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
    if (_filePath.empty() && state == LoaderState::Success) PromotDebug::LogError("Data Load Error with empty");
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
    return (found != groups.end() ? *found : groups.emplace_back(PromotResourceInfoLoaderArray{type})).loaders;
}

}  // namespace nextstop::Ostrana
