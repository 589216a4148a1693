/*
 * Starts a game on a throwaway folder for one test and judges its log at the end. The log listener
 * is set up before Restart builds the driver, so errors of the very first start count too. It puts
 * every line in one list, which CountLogged reads, and errors in a second one, from which
 * ExpectError takes what it claims; the destructor fails the test on what is left there.
 */
#include "support/GameTest.h"

#include "platform/reflect/Text.h"
#include "platform/resources/Content.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/World.h"

namespace nextstop {

GameTest::GameTest() {
    using namespace std::chrono;
    options.dataDir = folder.Path() / "data";
    options.extraContent = {Content::Folder().parent_path() / "test-content"};
    options.settings = {"cache.dir=" + (folder.Path() / "cache").string(), "ads.fill=none"};
    options.date = 2026y / June / 15;
    logSubscription_ = Log::Listen([this](LogLevel level, const std::string& text) {
        lines_.push_back(text);
        if (level == LogLevel::Error) errors_.push_back(text);
    });
    allowedErrors_ = {"action bacause too early"};  // Every analytics event of the first seconds says so.
    Restart();
}

GameTest::~GameTest() {
    // The driver goes first, while the listener still runs, so that errors logged as the game
    // quits are judged as well.
    driver_.reset();
    for (const std::string& piece : allowedErrors_) {
        std::erase_if(errors_, [&](const std::string& error) { return Contains(error, piece); });
    }
    EXPECT_THAT(errors_, testing::IsEmpty()) << "The log holds errors that the test did not expect";
}

void GameTest::Restart(std::optional<std::string> firstScene) {
    // emplace destroys the old driver before it builds the new one, so two games do not share the
    // data folder. The lists of lines and errors carry on over a restart.
    driver_.emplace(options, std::move(firstScene));
}

Object& GameTest::Spawn(std::string_view json, Object* parent) {
    Object& object = ReadTemplate(ParseJson(json), "Object", "test");
    State<World>().Awaken(object, parent);
    return object;
}

int GameTest::CountLogged(std::string_view piece) const {
    return static_cast<int>(std::ranges::count_if(lines_, [&](const auto& line) { return Contains(line, piece); }));
}

void GameTest::ExpectError(std::string_view piece) {
    const size_t claimed = std::erase_if(errors_, [&](const std::string& error) { return Contains(error, piece); });
    EXPECT_GT(claimed, 0u) << "No error holds: " << piece;
}

}  // namespace nextstop
