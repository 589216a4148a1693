/*
 * Moves loaders between a waiting queue and a running list. The owner queues a loader, asks Next
 * for a candidate, calls Run when it starts and End when it stops. Next only reorders the queue,
 * so its choice stays waiting until Run takes it out. A separate list of weak pointers bounds the
 * bytes kept in memory.
 */
#include "promotion/manager/PromotDownloadPool.h"

namespace nextstop::Ostrana {
namespace {

bool Holds(const LoaderList& list, const Loader& loader) {
    return std::ranges::find(list, loader) != list.end();
}

void AddWithCheck(LoaderList& list, const Loader& loader) {
    if (!Holds(list, loader)) list.push_back(loader);
}

bool HasFailed(const Loader& loader) {
    return loader->state == LoaderState::Failed;
}

}  // namespace

bool PromotDownloadPool::HasFreeSlot(int most) const {
    const std::scoped_lock guard(lock_);
    return most <= 0 || std::ssize(running_) < most;
}

bool PromotDownloadPool::IsRunning(const Loader& loader) const {
    const std::scoped_lock guard(lock_);
    return Holds(running_, loader);
}

// Needs the lock already held. Callers run this before they erase the loader from a list; erased
// first, it would look new and lose its earlier number.
void PromotDownloadPool::NoteAsked(const Loader& loader) {
    if (!Holds(running_, loader) && !Holds(waiting_, loader)) loader->asked = ++asked_;
}

void PromotDownloadPool::Wait(const Loader& loader, bool again) {
    const std::scoped_lock guard(lock_);
    NoteAsked(loader);
    if (again) std::erase(waiting_, loader);
    AddWithCheck(waiting_, loader);
}

void PromotDownloadPool::WaitInItsPlace(const Loader& loader) {
    const std::scoped_lock guard(lock_);
    std::erase(waiting_, loader);
    const auto later =
        std::ranges::find_if(waiting_, [&](const Loader& other) { return other->asked > loader->asked; });
    // With numbers 3, 5 and 8 waiting, 4 goes in before 5, and 9 at the end.
    waiting_.insert(later, loader);
}

void PromotDownloadPool::Run(const Loader& loader) {
    const std::scoped_lock guard(lock_);
    NoteAsked(loader);
    std::erase(waiting_, loader);
    AddWithCheck(running_, loader);
}

void PromotDownloadPool::End(const Loader& loader) {
    const std::scoped_lock guard(lock_);
    if (HasFailed(loader) && !Holds(waiting_, loader)) waiting_.insert(waiting_.begin(), loader);
    std::erase(running_, loader);
}

void PromotDownloadPool::Forget(const Loader& loader) {
    const std::scoped_lock guard(lock_);
    std::erase(running_, loader);
}

// The lock is held while `mayStart` runs, so it must not call a method here that locks.
Loader PromotDownloadPool::Next(bool reloadFail, int most, const std::function<bool(const Loader&)>& mayStart) {
    const std::scoped_lock guard(lock_);
    const auto mayRetry = [&](const Loader& loader) { return reloadFail || !HasFailed(loader); };
    const auto next =
        std::ranges::find_if(waiting_, [&](const Loader& loader) { return mayRetry(loader) && mayStart(loader); });
    if (next == waiting_.end() || (most > 0 && std::ssize(running_) >= most)) return nullptr;
    // It goes first; the failed ones passed over go to the end, and those that may not start yet keep their place.
    Loader chosen = *next;
    // Take a queue F, B, G, C, D where F and G failed, B may not start and C is chosen. The
    // partition gives B, F, G, C, D, the rotation B, C, D, F, G, and C then moves to the front.
    const auto passed = std::stable_partition(waiting_.begin(), next, mayRetry);
    std::rotate(passed, next, waiting_.end());
    std::erase(waiting_, chosen);
    waiting_.insert(waiting_.begin(), chosen);
    return chosen;
}

int PromotDownloadPool::AddExpired(const Loader& loader) {
    const std::scoped_lock guard(lock_);
    AddWithCheck(expired_, loader);
    return static_cast<int>(expired_.size());
}

LoaderList PromotDownloadPool::HoldInMemory(const Loader& loader, size_t most) {
    // The loader's own entry goes too, so that pushing it again makes it the newest. Each entry
    // left has data, which the sum below relies on.
    std::erase_if(inMemory_, [&](const std::weak_ptr<PromotResourceInfoLoader>& held) {
        const Loader known = held.lock();
        return !known || !known->data || known == loader;
    });
    if (!loader->data) return {};
    inMemory_.push_back(loader);
    // What the bytes take in memory, which may be more than there are of them.
    size_t bytes = 0;
    for (const auto& held : inMemory_) bytes += held.lock()->data->capacity();
    LoaderList dropped;
    // With a bound of 100 and 40, 50 and 30 held, dropping the first takes 120 down to 80. The
    // newest stays even if it alone exceeds the bound.
    while (bytes > most && inMemory_.size() > 1) {
        dropped.push_back(inMemory_.front().lock());
        inMemory_.erase(inMemory_.begin());
        bytes -= dropped.back()->data->capacity();
        dropped.back()->DropData();
    }
    return dropped;
}

void PromotDownloadPool::Clear() {
    const std::scoped_lock guard(lock_);
    running_ = waiting_ = expired_ = {};
}

}  // namespace nextstop::Ostrana
