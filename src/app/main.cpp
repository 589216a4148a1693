/*
 * Starts the game from the command line and runs its frames until it quits. Each turn of the loop
 * sleeps for what is left of the shortest frame, then hands the device the time since the last
 * turn.
 */
#include <fmt/core.h>

#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/device/Device.h"

namespace nextstop {
namespace {

using namespace std::chrono_literals;

// A display that does not pace the frames itself must not have the game spin.
constexpr auto kShortestFrame = 6ms;
// About 30 frames a second while paused, against at most about 166 otherwise.
constexpr auto kPausedFrame = 33ms;

void Play(Options options, const std::string& firstScene) {
    Game game(std::move(options));
    game.Start(firstScene);
    // Taken after the first scene has loaded, so the load does not count as part of the first
    // frame.
    auto last = std::chrono::steady_clock::now();
    while (!game.IsQuitting()) {
        // Counts from the start of the last frame: after 4 ms of work it sleeps 2 ms more, after
        // 10 ms not at all.
        std::this_thread::sleep_until(last + (game.IsPaused() ? kPausedFrame : kShortestFrame));
        const auto now = std::chrono::steady_clock::now();
        State<Device>().ShowFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace
}  // namespace nextstop

int main(int argc, char** argv) {
    nextstop::Options options;
    // Set before parsing, so that a --seed on the command line replaces it.
    options.seed = std::random_device()();
    std::string firstScene;
    CLI::App cli("Next Stop: drive the bus, pick up the passengers, park in the bay.", "nextstop");
    nextstop::AddRunOptions(cli, options, firstScene);
    CLI11_PARSE(cli, argc, argv);

    try {
        nextstop::Play(std::move(options), firstScene);
    } catch (const std::exception& error) {
        fmt::print(stderr, "nextstop: {}\n", error.what());
        return 1;
    }
}
