#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {

void OstranaManagers::AddClickEvent(const PromotDetailFillItem& item) {
    PromotEventReporter::Add(events_.clicks, item);
    SendClickEventToServer();
}

void OstranaManagers::AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition) {
    PromotEventReporter::Add(events_.impressions, item);
    if (checkSendCondition) SendDisplayedEventToServer();
}

void OstranaManagers::SendClickEventToServer() {
    SendPromotEventsToServer(events_.clicks);
}

void OstranaManagers::SendDisplayedEventToServer() {
    SendPromotEventsToServer(events_.impressions);
}

void OstranaManagers::SendPromotEventsToServer(PromotEventReporter::Queue& queue) {
    std::optional<PromotEvents> due =
        PromotEventReporter::TakeDue(queue, static_cast<float>(Clock::Real()), minSendEventOffsetTime);
    if (!due) return;
    const PromotEvents sent = std::move(*due);
    const bool clicks = &queue == &events_.clicks;
    const char* name = clicks ? "SendClickEvent" : "SendDisplayedEvent";
    const auto success = [&queue, sent, name](const PromotResponseBodyMessage& reply) {
        PromotEventReporter::Sent(queue, sent);
        PromotDebug::Log("{}Success:{}", name, reply.ToString());
    };
    const auto fail = [&queue, sent, name](const std::string& reason) {
        PromotEventReporter::Failed(queue, sent);
        PromotDebug::LogError("{}Fail:{}", name, reason);
    };
    // Not StartWork: a send outlives a partial initialisation, or its entries would be lost or reported twice.
    const auto send = clicks ? ServerConnector::SendClickEvenst : ServerConnector::SendDisplayedEvenst;
    StartRoutine(send(success, fail, false, sent));
}

}  // namespace nextstop::Ostrana
