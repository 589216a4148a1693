#pragma once

#include "promotion/protocol/Requests.h"

namespace nextstop::Ostrana {

class PromotDetailFillItem;

/// The impressions and clicks still to report. A batch goes at most once in a while; until its reply, it is counted
/// as out, and a failed one waits again for the next batch.
class PromotEventReporter {
public:
    struct Queue {
        PromotEvents waiting;
        PromotEvents sending;
        float lastSend = 0;  ///< real time
    };

    Queue clicks;
    Queue impressions;

    /// Queues what `item` shows; an item with no game or no resources is logged and left out.
    static void Add(Queue& queue, const PromotDetailFillItem& item);
    /// The batch to send now, moved to those out; none when nothing waits or the last went within `minOffset`.
    static std::optional<PromotEvents> TakeDue(Queue& queue, float now, float minOffset);
    /// A batch's reply came: it is no longer out.
    static void Sent(Queue& queue, const PromotEvents& batch);
    /// A batch failed: it waits again.
    static void Failed(Queue& queue, const PromotEvents& batch);

    /// Everything is forgotten.
    void Clear() { clicks = impressions = {}; }
    /// The next batch of each may go at once.
    void AllowSending() { clicks.lastSend = impressions.lastSend = 0; }
};

}  // namespace nextstop::Ostrana
