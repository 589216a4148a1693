#pragma once

#include <boost/describe/enum.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableStorage, UnavailableOther)

/// Where the game's analytics events go.
class AnalyticsProvider {
public:
    struct Parameter {
        std::string name;
        int64_t value = 0;
    };

    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

    /// The one this build uses.
    static AnalyticsProvider& Current();
    virtual ~AnalyticsProvider() = default;

    /// Answers on the main thread, in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetMinimumVisitLength(std::chrono::seconds length) = 0;
    /// A visit ends after so long without an event.
    virtual void SetVisitTimeout(std::chrono::seconds timeout) = 0;
    virtual void Send(const std::string& event, const std::optional<Parameter>& parameter = {}) = 0;
    /// The names of events, parameters and properties that mean something to it.
    virtual std::vector<std::string> PredefinedNames() const = 0;
};

}  // namespace nextstop
