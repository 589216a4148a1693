#pragma once

#include <string>

#include "platform/app/Log.h"

/// The promotion library's log. Every line ends with the time since the start.
namespace nextstop::Ostrana::PromotDebug {

inline constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
inline constexpr const char* HasDisablePromot = "Has Disable Promot";
inline constexpr const char* HasReachTheEnd = "Has Reach The End";

void SetDebug(bool flag);
bool showDebugLog();
std::string AppendTime(const std::string& message);

template <class... Args>
void PrintMessage(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Info, AppendTime(fmt::format(format, std::forward<Args>(args)...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Error, AppendTime(fmt::format(format, std::forward<Args>(args)...)));
}

/// Written only in debug mode.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (showDebugLog()) PrintMessage(format, std::forward<Args>(args)...);
}

/// Runs `call`; an exception from it is logged after `prefix` and goes no further.
template <class Call>
void Catching(std::string_view prefix, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogError("{}{}", prefix, error.what());
    }
}

}  // namespace nextstop::Ostrana::PromotDebug
