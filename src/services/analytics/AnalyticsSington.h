#pragma once

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Starts the analytics provider, and keeps the events of the first seconds through any change of scene.
class AnalyticsSington : public Component {
public:
    /// Events before the first of these real times are sent at the second.
    static constexpr double kHoldUntil = 10, kReleaseAt = 11;

    static void Describe(Description<AnalyticsSington>& d);
    /// Made when there is none.
    static AnalyticsSington& Sington();
    static bool hasInitialize() { return false; }

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;

    void Hold(std::function<void()> send) { held_.push_back(std::move(send)); }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnDependenciesChecked(DependencyStatus status);

    std::vector<std::function<void()>> held_;
};

}  // namespace nextstop
