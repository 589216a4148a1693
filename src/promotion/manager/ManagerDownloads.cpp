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

/// Why a download is not even begun; the cache has logged it.
constexpr std::string_view kNoRoomBesideTheFilesOnShow = "the files on show fill the cache";

/// A download grows to whatever the server sends before it can be checked: into the cache folder, past its cap; into
/// memory, up to kMostBytesInMemory. So only this many at once may be large: the others are fetched into memory
/// beside them, up to kMostBytesBesideTheLargeOne each, and written whole once checked, after the folder has made room
/// for them. One that is larger gives up its slot, waits in the queue for its turn, and is fetched again.
constexpr int kMostLargeDownloads = 1;
constexpr size_t kMostBytesBesideTheLargeOne = 1 << 20;

/// Why a download gives up its slot and waits again.
constexpr std::string_view kWaitsForItsTurn = "it is too large to be fetched beside another, and waits for its turn";

/// Shared with every turn, so that one that outlives the application lets go safely.
struct LargeDownloads {
    std::shared_ptr<int> running = std::make_shared<int>(0);
};

/// A turn when fewer than kMostLargeDownloads hold one, else none. It is held until it is let go, when the routine
/// that took it ends or is stopped.
std::shared_ptr<void> TryTurn() {
    const std::shared_ptr<int> running = State<LargeDownloads>().running;
    if (*running >= kMostLargeDownloads) return nullptr;
    ++*running;
    return {running.get(), [running](void*) { --*running; }};
}

/// One that waits for its turn waits in the queue, and not in a slot that the small ones could use.
bool MayStartNow(const Loader& loader) {
    return !loader->waitsForItsTurn || *State<LargeDownloads>().running < kMostLargeDownloads;
}

/// Leaves in `file` the resource's file: the cached one when it is sound, else one fetched from the server. In its
/// turn as the large download, it comes into the cache folder, or, when that cannot be written, into the reply, no
/// larger than a loader may hold. Beside another, it comes into the reply up to kMostBytesBesideTheLargeOne; when it
/// is larger, `waitsForItsTurn` is set and the reply says kWaitsForItsTurn. The reply says why when there is nothing.
Routine FetchResource(PromotResponseBodyResourceInfo resource, bool& waitsForItsTurn, HttpTransfer& reply,
                      std::string& file) {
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
    HttpRequest download{.url = resource.url, .saveTo = PromotCache::WritablePartialFilePath()};
    if (!download.saveTo.empty() && PromotCache::HeldFilesFillTheCap(resource.Info())) {
        reply.error = kNoRoomBesideTheFilesOnShow;
        co_return;
    }
    const std::shared_ptr<void> turn = TryTurn();
    if (!turn && waitsForItsTurn) {
        // Started while another took the turn, as after a retry's delay: it waits in the queue again, not in a slot.
        reply.error = kWaitsForItsTurn;
        co_return;
    }
    if (!turn) {
        // Named: a temporary in the awaited call is destroyed twice by some compilers.
        HttpRequest beside{.url = resource.url, .maxReplyBytes = kMostBytesBesideTheLargeOne};
        co_await Http::Fetch(beside, reply);
        if (reply.tooLarge) reply = {.error = std::string(kWaitsForItsTurn)};
        waitsForItsTurn = reply.error == kWaitsForItsTurn;
        co_return;
    }
    if (download.saveTo.empty()) download.maxReplyBytes = PromotResourceInfoLoader::kMostBytesInMemory;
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
    if (!downloads_.HasFreeSlot(maxResourceLoading) || !MayStartNow(loader)) {
        const bool again = HasFailed(loader);
        loader->state = LoaderState::DelayInRequesting;
        return downloads_.Wait(loader, again);
    }
    downloads_.Run(loader);
    loader->download = StartWork(LoadResourceDatas(loader, std::exchange(loader->delayOwed, 0)));
}

void OstranaManagers::StartReLoadFailResourceDatas(const Loader& loader) {
    StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
}

void OstranaManagers::StartLoadNextResourceDatas(bool reloadFail) {
    if (const Loader next = downloads_.Next(reloadFail, maxResourceLoading, MayStartNow)) StartLoadResourceDatas(next);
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
    co_await FetchResource(loader->resourceInfo, loader->waitsForItsTurn, reply, file);
    if (reply.error == kWaitsForItsTurn) {
        // Not ended: it neither succeeded nor failed, and waits again in the order it was asked for.
        loader->state = LoaderState::DelayInRequesting;
        downloads_.Forget(loader);
        downloads_.WaitInItsPlace(loader);
        StartLoadNextResourceDatas();
        co_return;
    }
    if (reply.cannotWrite) {
        // The bytes were never checked: the disk failed them, and the log must say so.
        PromotDebug::LogError("Cannot fetch {}: {}", loader->resourceInfo.Info(), reply.error);
        loader->SetFailed();
    } else if (reply.error == kNoRoomBesideTheFilesOnShow) {
        loader->SetFailed();
    } else if (!reply.error.empty()) {
        PromotDebug::PrintMessage("Cannot fetch {}: {}", loader->resourceInfo.Info(), reply.error);
        loader->SetFile(file);
    } else if (file.empty()) {
        loader->SetData(std::move(reply.body));
        HoldInMemory(loader);
    } else {
        loader->SetFile(file);
        HoldInMemory(loader);
    }

    if (!HasFailed(loader)) {
        ready_.Arrive(loader->resourceInfo.resource_type);
        PromotCache::ClaimCachesDirBytes();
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
    for (const PromotResourceInfoLoaderArray& group : items) {
        // Their routines are stopped: a view that still holds one starts it again, as it would a new one.
        for (const Loader& loader : group.loaders) {
            if (loader->InRequesting()) loader->state = LoaderState::None;
        }
    }
    if (forceClearAll) items.clear();
    for (PromotResourceInfoLoaderArray& group : items) {
        std::erase_if(group.loaders, [](const Loader& loader) { return loader->state != LoaderState::Success; });
    }
}

void OstranaManagers::HoldInMemory(const Loader& loader) {
    for (const Loader& dropped : downloads_.HoldInMemory(loader, PromotResourceInfoLoader::kMostBytesAllInMemory)) {
        PromotDebug::PrintMessage("{} is let go: the downloads held in memory are over {} MiB",
                                  dropped->resourceInfo.Info(), PromotResourceInfoLoader::kMostBytesAllInMemory >> 20);
        // Not at once again: the readiness tests, which ask every frame, would fetch one after another for ever.
        if (dropped->state != LoaderState::Success) dropped->nextRestart = Clock::Real() + failReconnectDelay;
    }
}

void OstranaManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
    PromotCache::ClaimCachesDirBytes();
}

}  // namespace nextstop::Ostrana
