#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace nextstop {

enum class LogLevel { Info, Warning, Error };

/// The game's log. For the main thread only.
namespace Log {

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

using Listener = std::function<void(LogLevel, const std::string&)>;
using Subscription = std::shared_ptr<Listener>;

/// Hands every line to `listener` for as long as the subscription is held, across applications.
[[nodiscard]] Subscription Listen(Listener listener);

}  // namespace Log

/// Runs `call`; an exception from it is logged under the name `who` and goes no further. False when it threw.
template <class Call>
bool Guarded(std::string_view who, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", who, error.what());
        return false;
    }
}

}  // namespace nextstop
