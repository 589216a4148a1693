#pragma once

#include "services/SDKManager.h"
#include "shell/MenuTest.h"

namespace nextstop {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game with its sample ads.
class ServicesTest : public MenuTest {
protected:
    using Texts = std::vector<std::string>;

    ServicesTest() { Fill("all"); }

    /// Restarts with that `ads.fill`.
    void Fill(const std::string& fill) {
        options.settings.push_back("ads.fill=" + fill);
        Restart();
    }

    /// Starts the services in an empty world, and lets their loads come in.
    void StartServices() {
        Services();
        Step(0.5);
    }

    /// Taps a control that starts a video, and sits through it.
    void Watch(const Value& control) {
        Do("tap", control);
        ASSERT_EQ(Do("ad"), Value("rewarded"));
        Step(5.1);
        Tap("SampleAd.Close");
    }

    /// The same, but leaves just before the end.
    void WatchMostOf(const Value& control) {
        Do("tap", control);
        ASSERT_EQ(Do("ad"), Value("rewarded"));
        Step(4.8);
        Tap("SampleAd.Close");
    }

    Texts Take(const char* command) { return FromValue<Texts>(Do(command)); }
};

}  // namespace nextstop
