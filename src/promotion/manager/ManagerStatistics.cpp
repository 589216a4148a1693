#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {
namespace {

void AddPromotEvents(PromotEvents& queue, const PromotDetailFillItem& item) {
    if (item.gameInfo && !item.resource_ids.empty())
        return queue.push_back({item.gameInfo->game_id, item.resource_ids});
    const std::string name = item.gameInfo ? item.gameInfo->name : "";
    PromotDebug::LogError("{0} -> Null Promot Event Resource Ids of {0}, ", name);
}

/// Takes one send's entries out of those of all the sends that are out.
void Settle(PromotEvents& sending, const PromotEvents& sent) {
    const auto found = std::ranges::search(sending, sent);
    sending.erase(found.begin(), found.end());
}

}  // namespace

void OstranaManagers::AddClickEvent(const PromotDetailFillItem& item) {
    AddPromotEvents(clicks_.waiting, item);
    SendClickEventToServer();
}

void OstranaManagers::AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition) {
    AddPromotEvents(impressions_.waiting, item);
    if (checkSendCondition) SendDisplayedEventToServer();
}

void OstranaManagers::SendClickEventToServer() {
    SendPromotEventsToServer(clicks_);
}

void OstranaManagers::SendDisplayedEventToServer() {
    SendPromotEventsToServer(impressions_);
}

void OstranaManagers::SendPromotEventsToServer(EventQueue& queue) {
    const float now = static_cast<float>(Clock::Real());
    if (queue.waiting.empty() || queue.lastSend > now - minSendEventOffsetTime) return;
    queue.lastSend = now;
    const PromotEvents sent = std::exchange(queue.waiting, {});
    queue.sending.insert(queue.sending.end(), sent.begin(), sent.end());

    const bool clicks = &queue == &clicks_;
    const char* name = clicks ? "SendClickEvent" : "SendDisplayedEvent";
    const auto success = [&queue, sent, name](const PromotResponseBodyMessage& reply) {
        Settle(queue.sending, sent);
        PromotDebug::Log("{}Success:{}", name, reply.ToString());
    };
    const auto fail = [&queue, sent, name](const std::string& reason) {
        Settle(queue.sending, sent);
        queue.waiting.insert(queue.waiting.end(), sent.begin(), sent.end());
        PromotDebug::LogError("{}Fail:{}", name, reason);
    };
    // Not StartWork: a send outlives a partial initialisation, or its entries would be lost or reported twice.
    const auto send = clicks ? ServerConnector::SendClickEvenst : ServerConnector::SendDisplayedEvenst;
    StartRoutine(send(success, fail, false, sent));
}

}  // namespace nextstop::Ostrana
