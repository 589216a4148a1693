#pragma once

#include <functional>
#include <mutex>

#include "promotion/cache/PromotResourceInfoLoader.h"

namespace nextstop::Ostrana {

/// The downloads under way and those waiting for a slot or a retry, under one lock; and the loaders whose address
/// has expired. It only keeps the queues: starting and ending a download is its owner's.
class PromotDownloadPool {
public:
    /// `most` is the number of downloads at once; 0 or less is no limit.
    bool HasFreeSlot(int most) const;
    bool IsRunning(const Loader& loader) const;
    /// Queues it, once, to wait for a slot. A download tried `again` after a failure waits behind all others, so that
    /// those that keep failing cannot keep the rest from their turn.
    void Wait(const Loader& loader, bool again = false);
    /// Queues it, once, in the order in which they were asked for: ahead of those asked for after it.
    void WaitInItsPlace(const Loader& loader);
    /// Counts it as under way.
    void Run(const Loader& loader);
    /// No longer under way; one that failed waits again, ahead of the others.
    void End(const Loader& loader);
    /// Drops it from those under way, as when its resource has changed.
    void Forget(const Loader& loader);
    /// The next waiting loader to start, moved to the front of the queue, if a slot is free. Unless `reloadFail`,
    /// failed ones are passed over, as are those that `mayStart` says may not start yet.
    Loader Next(bool reloadFail, int most, const std::function<bool(const Loader&)>& mayStart);

    /// Counts the bytes that `loader` holds in memory, and lets go of the oldest so held, `loader` aside, until all
    /// together are at most `most`. Gives those let go.
    LoaderList HoldInMemory(const Loader& loader, size_t most);

    /// Records an expired address; gives how many loaders have had one.
    int AddExpired(const Loader& loader);
    void Clear();

    // For tools. Read on the main thread only.
    const LoaderList& running() const { return running_; }
    const LoaderList& waiting() const { return waiting_; }
    const LoaderList& expired() const { return expired_; }

private:
    /// Marks `loader` as asked for now, unless it is already under way or waiting.
    void NoteAsked(const Loader& loader);

    mutable std::mutex lock_;
    uint64_t asked_ = 0;
    LoaderList running_;
    LoaderList waiting_;
    LoaderList expired_;
    /// Oldest first.
    std::vector<std::weak_ptr<PromotResourceInfoLoader>> inMemory_;
};

}  // namespace nextstop::Ostrana
