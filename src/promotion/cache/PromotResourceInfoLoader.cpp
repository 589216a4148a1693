#include "promotion/cache/PromotResourceInfoLoader.h"

#include "platform/net/Digest.h"
#include "platform/render/gl/Texture.h"
#include "promotion/PromotDebug.h"
#include "promotion/cache/PromotCache.h"

namespace nextstop::Ostrana {

void PromotResourceInfoLoader::Describe(Description<PromotResourceInfoLoader>& d) {
    using Self = PromotResourceInfoLoader;
    d.State("state", &Self::state).State("resourceInfo", &Self::resourceInfo).State("_filePath", &Self::_filePath);
}

bool PromotResourceInfoLoader::CheckMd5(std::string_view bytes, const std::string& md5) {
    const std::string current = Md5(bytes);
    if (current != md5) PromotDebug::LogError("FileMD5:{}, current md5 {}", md5, current);
    return current == md5;
}

void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo resource) {
    *this = {};
    resourceInfo = std::move(resource);
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

void PromotResourceInfoLoader::SetData(std::string bytes) {
    if (bytes.empty() || resourceInfo.md5.empty() || !CheckMd5(bytes, resourceInfo.md5)) {
        PromotDebug::LogError("Error Data File MD5{}", resourceInfo.ToString());
        data.clear();
        state = LoaderState::Failed;
        return;
    }
    data = std::move(bytes);
    _filePath = PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), data, false);
    state = LoaderState::Success;
}

std::shared_ptr<Texture> PromotResourceInfoLoader::GetSprite() {
    if (_sprite || state != LoaderState::Success) return _sprite;
    if (data.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return _sprite;
    }
    try {
        _sprite = std::make_shared<Texture>(Bitmap::Decode(data));
    } catch (const std::exception& error) {
        PromotDebug::LogError("{}except :{}", resourceInfo.url, error.what());
        data.clear();
        state = LoaderState::Failed;
    }
    return _sprite;
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
    if (!_filePath.empty() || state != LoaderState::Success) return _filePath;
    if (data.empty()) {
        PromotDebug::LogError("Data Load Error with empty");
    } else {
        _filePath = GetCachesDirFilePath();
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
    return (found != groups.end() ? *found : groups.emplace_back(PromotResourceInfoLoaderArray{type})).loaders;
}

}  // namespace nextstop::Ostrana
