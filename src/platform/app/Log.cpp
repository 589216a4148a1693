/*
 * Sends a line to stderr, unless the running application is headless, and then to the listeners.
 * The list holds weak pointers, so the subscription that Listen() returns is what keeps a listener
 * alive.
 */
#include "platform/app/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/app/Application.h"

namespace nextstop::Log {
namespace {

// Not application state: a listener must also hear the application start and end.
std::vector<std::weak_ptr<Listener>> listeners;

void Print(LogLevel level, const std::string& text) {
    static spdlog::logger console("nextstop", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    // In the order of LogLevel, whose value is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(kLevels[static_cast<int>(level)], text);
}

}  // namespace

void Write(LogLevel level, const std::string& text) {
    if (!Application::Exists() || !Application::Current().GetOptions().headless) Print(level, text);
    // Goes over a copy, since a listener may itself call Listen() and change the list.
    for (const auto& weak : std::vector(listeners)) {
        if (const Subscription listener = weak.lock()) (*listener)(level, text);
    }
}

Subscription Listen(Listener listener) {
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

}  // namespace nextstop::Log
