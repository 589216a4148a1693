/*
 * Keeps one component that sets up the analytics provider and stores early events. The first frame
 * asks for the provider's dependencies, and the answer leads to the setup; apart from that,
 * OnFrame sends what Hold has gathered once kReleaseAt is reached.
 */
#include "services/analytics/AnalyticsSington.h"

#include "platform/scene/Event.h"
#include "platform/scene/Singleton.h"
#include "platform/store/Settings.h"

namespace nextstop {

void AnalyticsSington::Describe(Description<AnalyticsSington>& d) {
    d.State("dependencyStatus", &AnalyticsSington::dependencyStatus)
        .State("analyticsInitialized", &AnalyticsSington::analyticsInitialized)
        .State("_sington", &InstanceSlot<AnalyticsSington>)
        .ReadOnly("hasInitialize", &hasInitialize)
        .Method("Sington", &Sington);
}

AnalyticsSington& AnalyticsSington::Sington() {
    Ref<AnalyticsSington>& sington = InstanceSlot<AnalyticsSington>();
    if (!sington) sington = CreateKeptObject("AnalyticsSington").Add<AnalyticsSington>();
    return *sington;
}

void AnalyticsSington::OnFirstFrame() {
    AnalyticsProvider::Current().CheckDependencies(
        WhileAlive(*this, [this](DependencyStatus status) { OnDependenciesChecked(status); }));
}

void AnalyticsSington::OnFrame() {
    // Lets a component that was not made by Sington fill the empty slot, so that Sington finds it
    // instead of making another.
    if (!InstanceSlot<AnalyticsSington>()) InstanceSlot<AnalyticsSington>() = this;
    if (Clock::Real() < kReleaseAt) return;
    // The list is emptied before the calls, so each event is sent once and a call to Hold from
    // inside one would not disturb the loop.
    for (const auto& send : std::exchange(held_, {})) send();
}

void AnalyticsSington::OnDependenciesChecked(DependencyStatus status) {
    using namespace std::chrono_literals;
    // Recorded before the check, so a failed status can be read too.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all analytics dependencies: {}", EnumName(status));
    }
    AnalyticsProvider& provider = AnalyticsProvider::Current();
    Log::Info("Enabling data collection.");
    provider.EnableCollection();
    Log::Info("Set user properties.");
    provider.SetUserProperty(provider.kSignUpMethodProperty, Settings::Text("analytics.signUpMethod", "store"));
    provider.SetUserId(Settings::Text("analytics.userId", "vchd_nqsd_704"));
    provider.SetMinimumVisitLength(10s);
    provider.SetVisitTimeout(30min);
    // Set last, so true means that the whole setup above has run.
    analyticsInitialized = true;
}

}  // namespace nextstop
