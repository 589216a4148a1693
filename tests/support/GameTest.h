#pragma once

#include <gmock/gmock.h>

#include "platform/reflect/Json.h"
#include "platform/scene/Find.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

namespace nextstop {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << ToJson(value);
}

/// A fresh game on a fresh data folder, with an empty world and no ads. The test fails on any error in the log that it
/// has not claimed with ExpectError or AllowErrors.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits and starts again on the same data folder, with `options` as they are now. An empty scene name is the
    /// first of the build.
    void Restart(std::optional<std::string> firstScene = std::nullopt);

    playtest::Driver& game() { return *driver_; }
    /// A playtest command: `Do("tap", "Garage.OnPlay")`.
    template <class... Args>
    Value Do(const char* command, const Args&... arguments) {
        return game()(command, arguments...);
    }
    void Step(double seconds) { game().Step(seconds); }
    void StepFrames(int count = 1) { Step(count * playtest::Driver::kFrame); }

    /// Brings in an object written as in a template file.
    Object& Spawn(std::string_view json, Object* parent = nullptr);
    /// The first T on an active object; throws when there is none.
    template <class T>
    T& The() {
        return *Ref<T>(Find<T>());
    }

    /// How many lines so far hold `piece`.
    int CountLogged(std::string_view piece) const;
    /// An error holding `piece` must have been logged by now; all such are claimed.
    void ExpectError(std::string_view piece);
    /// Errors holding `piece` may come at any time.
    void AllowErrors(std::string piece) { allowedErrors_.push_back(std::move(piece)); }

    playtest::TemporaryFolder folder;
    Options options;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> allowedErrors_;
    Log::Subscription logSubscription_;
    std::optional<playtest::Driver> driver_;
};

}  // namespace nextstop
