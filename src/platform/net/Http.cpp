#include "platform/net/Http.h"

#include "platform/app/State.h"
#include "platform/store/Settings.h"

namespace nextstop::Http {
namespace {

struct Transfers : System {
    HttpClient client{
        {.caFile = Settings::Text("promotion.caFile"),
         .stallTimeout = std::max(1, Settings::Integer("http.stallTimeout", HttpSettings().stallTimeout))}};

    void Run(Phase phase) override {
        if (phase == Phase::Transfers) client.Deliver();
    }
};

}  // namespace

Routine Fetch(HttpRequest request, HttpTransfer& result) {
    const auto transfer = State<Transfers>().client.Send(std::move(request));
    while (!transfer->done) co_await Wait::NextFrame();
    result = std::move(*transfer);
}

bool IsBusy() {
    return State<Transfers>().client.IsBusy();
}

}  // namespace nextstop::Http
