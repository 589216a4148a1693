/*
 * Keeps one headless game and runs commands against it, looked up by name. The first scene is
 * loaded late, by the first command that needs it or the first step, so that a save can be
 * prepared before. Stepping goes through StepFrame, which hands the frame to the replaceable
 * runFrame and does nothing once the game is quitting.
 */
#include "playtest/Driver.h"

#include "platform/scene/Find.h"
#include "platform/scene/World.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

Options Headless(Options options) {
    using namespace std::chrono;
    options.headless = true;
    // A missing date becomes today's in UTC, cut to the whole day.
    if (!options.date) options.date = floor<days>(system_clock::now());
    return options;
}

}  // namespace

// Members are initialised in the order the header declares them. The log listener comes before the
// game, so that lines logged while the game is constructed are kept, and log_ comes before the
// listener that writes to it.
Driver::Driver(Options options, std::optional<std::string> firstScene)
    : logSubscription_(
          Log::Listen([this](LogLevel level, const std::string& text) { log_.emplace_back(level, text); })),
      firstScene_(std::move(firstScene)),
      game_(Headless(std::move(options))) {
    AddDriveCommands(commands_);
    AddHostCommands(commands_);
    AddRecordCommands(commands_);
    AddServiceCommands(commands_);
    AddWorldCommands(commands_);
    AddScreenCommands(commands_);
}

Value Driver::Run(const Value& command) {
    const std::string& name = command[0].AsText();
    const auto found = commands_.find(name);
    if (found == commands_.end()) throw DataError(fmt::format("there is no command \"{}\"", name));

    const Arguments arguments = Arguments(command.AsList()).subspan(1);
    if (arguments.size() < found->second.leastArguments || arguments.size() > found->second.mostArguments) {
        throw DataError(fmt::format("\"{}\" does not take {} arguments", name, arguments.size()));
    }
    if (found->second.needsScene) EnsureScene();
    return found->second.run(*this, arguments);
}

void Driver::EnsureScene() {
    // The exchange empties firstScene_ before the start, so the scene is started at most once,
    // even if starting it throws.
    if (const auto scene = std::exchange(firstScene_, std::nullopt)) game_.Start(*scene);
}

void Driver::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

void Driver::StepFrame(double seconds) {
    EnsureScene();
    if (!game_.IsQuitting()) runFrame(seconds);
}

// The condition is tested before each frame and again for the result, so one that already holds
// costs no frame, and it must bear being asked repeatedly. Half a second is at most 30 frames.
bool Driver::StepUntil(const std::function<bool()>& done, double seconds) {
    EnsureScene();
    // Any time at all is a frame, and a rounded one such as 0.0167 is not two.
    double frames = seconds > 0 ? std::max(1.0, std::round(seconds / kFrame)) : 0;
    for (; frames > 0 && !game_.IsQuitting() && !done(); --frames) StepFrame();
    return done();
}

Entity& Driver::Target(const Value& target) {
    if (target.IsEntity() && target.AsEntity()) return *target.AsEntity();
    if (target.IsNumber()) {
        if (Entity* entity = State<World>().FindById(FromValue<int>(target))) return *entity;
        throw DataError(fmt::format("nothing has the id {}", target.AsInteger()));
    }
    const std::string& type = State<TypeRegistry>().Get(target.AsText()).name;
    Component* found = nullptr;
    SearchWorld(Inactive::Skip, [&](Object& object) { return (found = object.Get(type)) != nullptr; });
    if (!found) throw DataError(fmt::format("no active object has a {}", type));
    return *found;
}

}  // namespace nextstop::playtest
