/*
 * Carries events from waiting to sending and, by the reply, out or back again. The caller passes
 * the same batch it got from TakeDue to either Sent or Failed. Batches may be answered in any
 * order, since each is found by its contents.
 */
#include "promotion/manager/PromotEventReporter.h"

#include "promotion/PromotDebug.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {

void PromotEventReporter::Add(Queue& queue, const PromotDetailFillItem& item) {
    if (item.gameInfo && !item.resource_ids.empty())
        return queue.waiting.push_back({item.gameInfo->game_id, item.resource_ids});
    const std::string name = item.gameInfo ? item.gameInfo->name : "";
    PromotDebug::LogError("{0} -> Null Promot Event Resource Ids of {0}, ", name);
}

std::optional<PromotEvents> PromotEventReporter::TakeDue(Queue& queue, float now, float minOffset) {
    // With a last send at 100 and an offset of 60, nothing goes at 159 and a batch goes at 160.
    if (queue.waiting.empty() || queue.lastSend > now - minOffset) return std::nullopt;
    queue.lastSend = now;
    PromotEvents batch = std::exchange(queue.waiting, {});
    queue.sending.insert(queue.sending.end(), batch.begin(), batch.end());
    return batch;
}

void PromotEventReporter::Sent(Queue& queue, const PromotEvents& batch) {
    // Takes one batch's entries out of those of all the batches that are out.
    const auto found = std::ranges::search(queue.sending, batch);
    // A batch no longer listed gives an empty range, and nothing is erased.
    queue.sending.erase(found.begin(), found.end());
}

void PromotEventReporter::Failed(Queue& queue, const PromotEvents& batch) {
    Sent(queue, batch);
    queue.waiting.insert(queue.waiting.end(), batch.begin(), batch.end());
}

}  // namespace nextstop::Ostrana
