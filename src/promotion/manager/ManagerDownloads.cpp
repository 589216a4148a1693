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

/// Each download into memory may take up to kMostBytesInMemory before it is checked, so only this many run at once.
constexpr int kMostDownloadsInMemory = 1;
/// A file on its way into the folder grows to whatever the server sends before it is checked, so only one is written
/// at a time; the others are fetched into memory beside it, each up to kMostBytesBesideTheFileBeingWritten, and
/// written whole once checked, after the folder has made room for them. A larger one is fetched again in its turn.
constexpr int kMostFilesBeingWritten = 1;
constexpr size_t kMostBytesBesideTheFileBeingWritten = 1 << 20;

/// Shared with every turn, so that one that outlives the application lets go safely.
struct Turns {
    std::shared_ptr<int> intoMemory = std::make_shared<int>(0);
    std::shared_ptr<int> intoFolder = std::make_shared<int>(0);
};

/// A turn of `running` when fewer than `most` hold one, else none. It is held until the last copy is let go.
std::shared_ptr<void> TryTurn(const std::shared_ptr<int>& running, int most) {
    if (*running >= most) return nullptr;
    ++*running;
    return {running.get(), [running](void*) { --*running; }};
}

/// Waits for a turn of `running`, and leaves it in `turn` to be held until the routine ends or is stopped.
Routine TakeTurn(std::shared_ptr<int> running, int most, std::shared_ptr<void>& turn) {
    while (!(turn = TryTurn(running, most))) co_await Wait::NextFrame();
}

/// Why a download gives up its slot and waits again: it was too large to be fetched beside the file being written.
constexpr std::string_view kWaitsForTheFolder = "it waits for its turn to be written into the cache folder";

/// One that waits for the folder waits in the queue, and not in a slot that the small ones could use.
bool MayStartNow(const Loader& loader) {
    return !loader->waitsForTheFolder || *State<Turns>().intoFolder < kMostFilesBeingWritten;
}

/// Leaves in `file` the resource's file: the cached one when it is sound, else one fetched from the server into the
/// cache folder. While another file is being written into the folder, one not known to be large is fetched into
/// the reply instead, unless it is too large, when `waitsForTheFolder` is set. When the folder cannot be written,
/// any is fetched into the reply, in its turn and no larger than a loader may hold. The reply says why when there is
/// neither.
Routine FetchResource(PromotResponseBodyResourceInfo resource, bool& waitsForTheFolder, HttpTransfer& reply,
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
    const Turns& turns = State<Turns>();
    std::shared_ptr<void> turn;
    if (download.saveTo.empty()) {
        download.maxReplyBytes = PromotResourceInfoLoader::kMostBytesInMemory;
        co_await TakeTurn(turns.intoMemory, kMostDownloadsInMemory, turn);
    } else if (PromotCache::HeldFilesFillTheCap(resource.Info())) {
        reply.error = kNoRoomBesideTheFilesOnShow;
        co_return;
    } else if (waitsForTheFolder) {
        co_await TakeTurn(turns.intoFolder, kMostFilesBeingWritten, turn);
    } else if (!(turn = TryTurn(turns.intoFolder, kMostFilesBeingWritten))) {
        // Named: a temporary in the awaited call is destroyed twice by some compilers.
        HttpRequest beside{.url = resource.url, .maxReplyBytes = kMostBytesBesideTheFileBeingWritten};
        co_await Http::Fetch(beside, reply);
        if (reply.tooLarge) reply = {.error = std::string(kWaitsForTheFolder)};
        waitsForTheFolder = reply.error == kWaitsForTheFolder;
        co_return;
    }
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
    co_await FetchResource(loader->resourceInfo, loader->waitsForTheFolder, reply, file);
    if (reply.error == kWaitsForTheFolder) {
        // Not ended: it neither succeeded nor failed, and waits again.
        loader->state = LoaderState::DelayInRequesting;
        downloads_.Forget(loader);
        downloads_.Wait(loader);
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
