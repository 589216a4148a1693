/*
 * Lets a routine send a request and wait for its answer across frames. One shared client does the
 * work: Fetch starts a transfer and checks it once a frame, while the Transfers system calls the
 * client's Deliver in its own phase.
 */
#include "platform/net/Http.h"

#include "platform/app/State.h"
#include "platform/store/Settings.h"

namespace nextstop::Http {
namespace {

/// The promotion server's port when its setting is absent.
constexpr int kPromotionPort = 8090;

struct Transfers : System {
    // The settings are read when this system is constructed; later changes do not reach the
    // client.
    HttpClient client{{.caFile = Settings::Text("promotion.caFile"),
                       .stallTimeout = std::max(1, Settings::Integer("http.stallTimeout", HttpSettings().stallTimeout)),
                       .localHost = Settings::Text("promotion.host"),
                       .localPort = Settings::Integer("promotion.port", kPromotionPort)}};

    void Run(Phase phase) override {
        if (phase == Phase::Transfers) client.Deliver();
    }
};

}  // namespace

// `result` is a reference held across frames, so it must outlive the routine. It is written only
// at the end.
Routine Fetch(HttpRequest request, HttpTransfer& result) {
    const auto transfer = State<Transfers>().client.Send(std::move(request));
    while (!transfer->done) co_await Wait::NextFrame();
    result = std::move(*transfer);
}

bool IsBusy() {
    return State<Transfers>().client.IsBusy();
}

}  // namespace nextstop::Http
