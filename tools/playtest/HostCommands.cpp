#include <thread>

#include "platform/device/Host.h"
#include "platform/net/Http.h"
#include "platform/store/Preferences.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

Value Pref(Driver&, Arguments arguments) {
    const std::string& key = arguments[0].AsText();
    if (arguments.size() == 1) return Preferences::Get(key);
    Preferences::Set(key, arguments[1]);
    return {};
}

Value Settle(Driver& driver, Arguments) {
    using WallClock = std::chrono::steady_clock;
    const auto deadline = WallClock::now() + std::chrono::seconds(10);
    // Two frames in any case: a request is often made before the first frame of something that the first one creates.
    driver.StepFrame();
    driver.StepFrame();
    while (Http::IsBusy() && WallClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrame));
        driver.StepFrame();
    }
    return {};
}

}  // namespace

void AddHostCommands(Commands& commands) {
    commands["pref"] = {1, 2, Pref, false};
    commands["settle"] = {0, 0, Settle};
    commands["opened"] = {0, 0, [](Driver&, Arguments) { return ToValue(Host::TakeOpenedUrls()); }};
}

}  // namespace nextstop::playtest
