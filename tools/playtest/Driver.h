#pragma once

#include <map>

#include "app/Game.h"
#include "platform/scene/Component.h"

namespace nextstop::playtest {

class Driver;

/// A command's arguments, without its name.
using Arguments = std::span<const Value>;

struct Command {
    size_t leastArguments;
    size_t mostArguments;
    std::function<Value(Driver&, Arguments)> run;
    /// Whether the first scene is loaded before it runs. It is not for commands that prepare a save.
    bool needsScene = true;
};

using Commands = std::map<std::string, Command>;

/// The real game with no window, on a virtual clock, driven by the commands of docs/playtest.md.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// An empty `firstScene` means the first of the build, and none means an empty world.
    Driver(Options options, std::optional<std::string> firstScene);

    /// Runs ["name", arguments...]. Throws when it fails.
    Value Run(const Value& command);
    /// The same from C++: `driver("get", "Garage", "money")`.
    template <class... Args>
    Value operator()(const char* name, const Args&... arguments) {
        return Run(Value::List{name, Value(arguments)...});
    }

    /// Runs frames for that much real time, or until the game quits.
    void Step(double seconds);
    void StepFrame(double seconds = kFrame);
    /// Runs frames until `done` holds, for at most that much real time. Says whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds);

    /// Runs one frame. A benchmark puts its own in, to time and draw the frames that commands run.
    std::function<void(double seconds)> runFrame = [](double seconds) {
        Application::Current().RunFrame(seconds, false);
    };

    /// An id, or a type name that means the first such component on an active object. Throws when there is none.
    static Entity& Target(const Value& target);

    /// The lines logged since the last call.
    std::vector<std::pair<LogLevel, std::string>> TakeLog() { return std::exchange(log_, {}); }

private:
    void EnsureScene();

    std::vector<std::pair<LogLevel, std::string>> log_;
    Log::Subscription logSubscription_;
    Commands commands_;
    std::optional<std::string> firstScene_;
    Game game_;
};

}  // namespace nextstop::playtest
