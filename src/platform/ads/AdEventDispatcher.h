#pragma once

#include "platform/ads/AdProvider.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Hands the ad provider's events to the game, once a frame. Without one in the world they wait.
class AdEventDispatcher : public Component {
public:
    static void Describe(Description<AdEventDispatcher>&) {}

    std::function<void(const AdEvent&)> handler;

    void OnFrame() override {
        if (handler) Hand(AdProvider::Current().TakeEvents());
    }
    /// A clip watched to its end has earned its reward, even if the game quits before it is closed.
    void OnApplicationQuit() override {
        if (handler) Hand(AdProvider::Current().TakeLastEvents());
    }

private:
    void Hand(const std::vector<AdEvent>& events) const {
        for (const AdEvent& event : events) Guarded("An ad event", [&] { handler(event); });
    }
};

}  // namespace nextstop
