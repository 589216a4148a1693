#include "platform/net/Digest.h"
#include "platform/net/Http.h"
#include "platform/reflect/Text.h"
#include "promotion/PromotDebug.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/manager/OstranaManagers.h"

namespace nextstop::Ostrana {
namespace {

bool HasFailed(const Loader& loader) {
    return loader->state == LoaderState::Failed;
}

/// Leaves in `file` the resource's file: the cached one when it is sound, else one fetched from the server into the
/// cache folder, which is never held in memory. The reply says why when there is none.
Routine FetchResource(PromotResponseBodyResourceInfo resource, HttpTransfer& reply, std::string& file) {
    const std::string name = resource.GetCacheFileName();
    if (!PromotCache::IsPlainFileName(name)) {
        reply.error = name + " is not a plain file name";
        co_return;
    }
    if (const std::string cached = PromotCache::CheckCachesDirFileExitPath(name); !cached.empty()) {
        if (Md5File(cached) == resource.md5) {
            file = cached;
            co_return;
        }
        PromotDebug::PrintMessage("The cache file {} is damaged or outdated; it is downloaded again", name);
        PromotCache::RemoveFile(name);
    }
    if (const std::string scheme = UrlScheme(resource.url); scheme != "http" && scheme != "https") {
        reply.error = "its address is neither http nor https";
        co_return;
    }
    const HttpRequest download{.url = resource.url, .saveTo = PromotCache::PartialFilePath()};
    co_await Http::Fetch(download, reply);
    if (reply.error.empty()) file = download.saveTo;
}

}  // namespace

Loader OstranaManagers::GetResourceLoader(bool force, const PromotResponseBodyResourceInfo* resource) {
    if (!resource) return nullptr;
    Loader loader = FindLoader(*resource);
    const bool isNew = !loader;
    if (isNew && !force) return nullptr;
    if (isNew) {
        loader = PromotResourceInfoLoaderArray::GetLoaders(items, resource->resource_type)
                     .emplace_back(std::make_shared<PromotResourceInfoLoader>());
    }
    if (isNew || loader->resourceInfo.md5 != resource->md5) {
        StopRoutine(loader->download);
        downloads_.Forget(loader);
        loader->ResetInfo(*resource);
    }
    if (HasFailed(loader)) {
        // Readiness is asked for every frame, and a download that cannot succeed must not be tried as often.
        if (Clock::Real() < loader->nextRestart) return loader;
        loader->nextRestart = Clock::Real() + failReconnectDelay;
    }
    StartLoadResourceDatas(loader);
    return loader;
}

Loader OstranaManagers::FindLoader(const PromotResponseBodyResourceInfo& resource) {
    const LoaderList& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, resource.resource_type);
    const auto known = std::ranges::find_if(
        loaders, [&](const Loader& loader) { return loader->resourceInfo.resource_id == resource.resource_id; });
    return known != loaders.end() ? *known : nullptr;
}

void OstranaManagers::StartLoadResourceDatas(Loader loader, float delay) {
    if (loader->state == LoaderState::Success) return;
    if (loader->InRequesting() && downloads_.IsRunning(loader)) return;
    loader->delayOwed = std::max(loader->delayOwed, delay);
    if (!downloads_.HasFreeSlot(maxResourceLoading)) {
        loader->state = LoaderState::DelayInRequesting;
        return downloads_.Wait(loader);
    }
    downloads_.Run(loader);
    loader->download = StartWork(LoadResourceDatas(loader, std::exchange(loader->delayOwed, 0)));
}

void OstranaManagers::StartReLoadFailResourceDatas(const Loader& loader) {
    StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
}

void OstranaManagers::StartLoadNextResourceDatas(bool reloadFail) {
    if (const Loader next = downloads_.Next(reloadFail, maxResourceLoading)) StartLoadResourceDatas(next);
}

void OstranaManagers::EndLoadResourceDatas(const Loader& loader) {
    downloads_.End(loader);
}

Routine OstranaManagers::LoadResourceDatas(Loader loader, float delay) {
    if (delay > 0) {
        loader->state = LoaderState::DelayInRequesting;
        // Real time: the views that wait for this stop game time while they show.
        co_await Wait::RealSeconds(delay);
    }
    loader->state = LoaderState::InRequesting;
    HttpTransfer reply;
    std::string file;
    co_await FetchResource(loader->resourceInfo, reply, file);
    if (!reply.error.empty())
        PromotDebug::PrintMessage("Cannot fetch {}: {}", loader->resourceInfo.Info(), reply.error);
    loader->SetFile(file);

    if (!HasFailed(loader)) {
        ready_.Arrive(loader->resourceInfo.resource_type);
        PromotCache::ClaimCachesDirBytes(loader->resourceInfo.GetCacheFileName());
    }
    EndLoadResourceDatas(loader);
    if (CheckExpireResourceUrl(reply) && AddExpireResourceUrl(loader)) co_return;
    StartLoadNextResourceDatas();
}

bool OstranaManagers::CheckExpireResourceUrl(const HttpTransfer& reply) const {
    return Contains(reply.error, expireErrorCode) && Contains(reply.body, expireErrorKeyWord);
}

bool OstranaManagers::AddExpireResourceUrl(const Loader& loader) {
    if (downloads_.AddExpired(loader) < maxExpiresResourceUrlCount || Clock::Real() < nextExpiryInit_) return false;
    nextExpiryInit_ = Clock::Real() + failReconnectDelay;
    Init(false);
    return true;
}

void OstranaManagers::ClearDownloads(bool forceClearAll) {
    downloads_.Clear();
    if (forceClearAll) items.clear();
    for (PromotResourceInfoLoaderArray& group : items) {
        std::erase_if(group.loaders, [](const Loader& loader) { return loader->state != LoaderState::Success; });
    }
}

void OstranaManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
    PromotCache::ClaimCachesDirBytes();
}

}  // namespace nextstop::Ostrana
