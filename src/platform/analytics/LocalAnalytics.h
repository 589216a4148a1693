#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/app/State.h"
#include "platform/reflect/Value.h"

namespace nextstop {

/// Keeps the events in `analytics.jsonl` in the data folder, one a line. They never leave the machine.
class LocalAnalytics final : public AnalyticsProvider, public System {
public:
    /// Bytes. A file that would pass this loses its older half.
    static constexpr size_t kFileLimit = 256 * 1024;

    static std::filesystem::path File();

    void CheckDependencies(std::function<void(DependencyStatus)> done) override { checks_.push_back(std::move(done)); }
    void EnableCollection() override { collecting_ = true; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties_[name] = value; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetMinimumVisitLength(std::chrono::seconds length) override { minimumVisit_ = length; }
    void SetVisitTimeout(std::chrono::seconds timeout) override { visitTimeout_ = timeout; }
    void Send(const std::string& event, const std::optional<Parameter>& parameter) override;
    std::vector<std::string> PredefinedNames() const override;

    /// What a headless run has sent since the last call.
    std::vector<std::string> TakeSentNames() { return std::exchange(sentNames_, {}); }

    void Run(Phase phase) override;

private:
    struct Record {
        std::string event;
        std::optional<Parameter> parameter;
        double time;  ///< real
    };

    std::string Line(const Record& record);
    void Write();

    std::vector<std::function<void(DependencyStatus)>> checks_;
    bool collecting_ = false;
    std::string userId_;
    std::map<std::string, std::string> properties_;
    std::chrono::seconds minimumVisit_{0}, visitTimeout_ = std::chrono::seconds::max();
    /// Real time.
    double visitStart_ = 0, lastEvent_ = 0;
    /// Written at the end of the frame, or once collection is on.
    std::vector<Record> waiting_;
    std::vector<std::string> sentNames_;
};

}  // namespace nextstop
