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
    // What arrives in one frame is taken up in the next, and may then start another transfer.
    for (int quietFrames = 0; quietFrames < 3 && WallClock::now() < deadline;) {
        if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrame));
        driver.StepFrame();
        quietFrames = Http::IsBusy() ? 0 : quietFrames + 1;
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
