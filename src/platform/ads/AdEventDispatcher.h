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
        if (!handler) return;
        for (const AdEvent& event : AdProvider::Current().TakeEvents()) {
            Guarded("An ad event", [&] { handler(event); });
        }
    }
};

}  // namespace nextstop
