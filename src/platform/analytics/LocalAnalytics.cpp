/*
 * Queues analytics events in memory and appends them as JSON lines to a file in the data folder.
 * Send only records an event and its time; the Commit phase turns the queue into lines once
 * collection is on. User id, properties and visit settings are read when a line is made, so an
 * event that waited carries their values of that moment. Dependency checks are answered in the
 * Transfers phase.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Calendar.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/reflect/Json.h"

namespace nextstop {
namespace {

/// So many events wait for collection to be switched on; later ones are dropped.
constexpr size_t kMostWaiting = 500;

/// Leaves the newest whole lines that fit in `size` bytes.
void KeepNewest(const std::filesystem::path& file, size_t size) {
    std::ostringstream whole;
    whole << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string text = whole.str();
    // The search starts `size` bytes before the end and cuts after the next newline, so that no
    // partial line is left at the top. With three lines of 3 bytes and a size of 5, it starts at
    // byte 4, finds the newline at 5 and keeps the last line.
    const size_t cut = text.find('\n', text.size() - std::min(size, text.size()));
    const std::filesystem::path shorter = file.string() + ".new";
    std::ofstream(shorter, std::ios::binary) << (cut == text.npos ? "" : text.substr(cut + 1));
    std::filesystem::rename(shorter, file);
}

}  // namespace

AnalyticsProvider& AnalyticsProvider::Current() {
    return State<LocalAnalytics>();
}

std::filesystem::path LocalAnalytics::File() {
    return Application::Current().GetOptions().dataDir / "analytics.jsonl";
}

std::vector<std::string> LocalAnalytics::PredefinedNames() const {
    return {"event", "time", "user", "visitSeconds", "parameters", "properties", kSignUpMethodProperty};
}

void LocalAnalytics::Send(const std::string& event, const std::optional<Parameter>& parameter) {
    if (Application::Current().GetOptions().headless) sentNames_.push_back(event);
    if (collecting_ || waiting_.size() < kMostWaiting) waiting_.push_back({event, parameter, Clock::Real()});
}

void LocalAnalytics::Run(Phase phase) {
    if (phase == Phase::Commit && collecting_) Write();
    if (phase != Phase::Transfers) return;
    // The list is emptied first, so a callback may ask for another check; that one waits for the
    // next Transfers phase.
    for (const auto& done : std::exchange(checks_, {})) {
        done(std::ofstream(File(), std::ios::app) ? DependencyStatus::Available : DependencyStatus::UnavailableStorage);
    }
}

std::string LocalAnalytics::Line(const Record& record) {
    // The time of the last event moves on even when no new visit begins. With a timeout of 30
    // seconds, events at 100, 120 and 160 get visit lengths of 0, 20 and 0, as the gap of 40
    // starts a new visit.
    if (record.time - std::exchange(lastEvent_, record.time) > double(visitTimeout_.count())) visitStart_ = record.time;
    const auto visitSeconds = static_cast<int64_t>(record.time - visitStart_);

    Value::Table line{
        {"event", record.event}, {"time", Calendar::UtcNow().time_since_epoch().count()}, {"user", userId_}};
    if (visitSeconds >= minimumVisit_.count()) line.emplace_back("visitSeconds", visitSeconds);
    if (record.parameter)
        line.emplace_back("parameters", Value::Table{{record.parameter->name, record.parameter->value}});
    line.emplace_back("properties", Value::Table(properties_.begin(), properties_.end()));
    return ToJson(line) + '\n';
}

void LocalAnalytics::Write() {
    for (const Record& record : std::exchange(waiting_, {})) {
        const std::string line = Line(record);
        std::error_code missing;
        const size_t size = std::filesystem::file_size(File(), missing);
        // On failure file_size returns the largest number, so the error has to be tested before
        // the sum.
        if (!missing && size + line.size() > kFileLimit) KeepNewest(File(), kFileLimit / 2);
        if (!(std::ofstream(File(), std::ios::app | std::ios::binary) << line << std::flush)) {
            Log::Error("Cannot write {}; analytics events are not kept", File().string());
            collecting_ = false;
            return;
        }
    }
}

}  // namespace nextstop
