/*
 * Adds two playtest commands over the local ad provider and the local analytics held in the
 * program's state. One reports the ad on screen or ends it, the other hands over the names of the
 * events sent.
 */
#include "platform/ads/LocalAdProvider.h"
#include "platform/analytics/LocalAnalytics.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

using FullScreen = LocalAdProvider::FullScreen;

Value Ad(Driver& driver, Arguments arguments) {
    auto& ads = State<LocalAdProvider>();
    if (arguments.empty()) {
        if (ads.Showing() == FullScreen::None) return {};
        return ads.Showing() == FullScreen::Video ? "rewarded" : "interstitial";
    }
    const std::string& action = arguments[0].AsText();
    if (action != "close" && action != "finish") arguments[0].Reject("\"close\" or \"finish\"");
    if (ads.Showing() == FullScreen::None) throw DataError("no ad is showing");

    const bool hasEnd = ads.Showing() == FullScreen::Video;
    // Only a video has an end to wait for, so on an interstitial "finish" does the same as
    // "close". When StepUntil gives false, the throw leaves the ad open.
    if (action == "finish" && hasEnd && !driver.StepUntil([&] { return ads.IsWatched(); }, 2 * ads.kClipLength)) {
        throw DataError("the ad does not play: the device is paused");
    }
    ads.Close();
    driver.StepFrame();  // The game hears of it.
    return {};
}

Value Events(Driver&, Arguments) {
    return ToValue(State<LocalAnalytics>().TakeSentNames());
}

}  // namespace

void AddServiceCommands(Commands& commands) {
    commands["ad"] = {0, 1, Ad};
    commands["events"] = {0, 0, Events};
}

}  // namespace nextstop::playtest
