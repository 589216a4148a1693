/*
 * Measures the game and prints the figures as one JSON object. Measure first plays a level by way
 * of the scenes before it, then times the bare physics step, two straight roads and three whole
 * starts of the program. Most times are given as ratios to bare work or to each other, with the
 * plain milliseconds after them. For a start the program runs itself again with a hidden flag,
 * which makes the child show one frame and end instead of measuring.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/Timing.h"
#include "bench/Trial.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"

namespace nextstop::bench {
namespace {

constexpr char kFirstFrameOption[] = "--first-frame-only";
constexpr double kMegabyte = 1024 * 1024;

/// A whole process that draws the splash screen's first frame and ends, its way out included.
double TimeStart() {
    return Milliseconds([] {
        // The link to the running program, so that the child is this same binary.
        const std::string command = fmt::format("/proc/{}/exe", getpid());
        const char* arguments[] = {command.c_str(), kFirstFrameOption, nullptr};
        pid_t child = 0;
        int status = 0;
        // posix_spawn gives an error number rather than -1. A status other than 0 covers both a
        // failing exit code and a death by signal.
        if (posix_spawn(&child, command.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0) {
            throw std::runtime_error("the game did not start");
        }
    });
}

double FrameOverFill(const DriveFigures& figures) {
    // With a median frame of 6 ms and a median fill of 1.5 ms this gives 4. Medians keep a few
    // slow frames from deciding it.
    return Median(figures.frames) / Median(figures.fills);
}

double FrameOverFillOnStraightRoad(int level, int tiles, int drawEvery) {
    Trial trial("ingame", level);
    trial.UseStraightRoad(tiles);
    return FrameOverFill(trial.Drive(30, drawEvery));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value since the process began and never
    // falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ContentMegabytes() {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kMegabyte;
}

Value Measure(int level, double seconds, int drawEvery) {
    Value result;
    // Keeps two decimals: 1.23456 is reported as 1.23.
    const auto report = [&](const char* key, double figure) { result.Set(key, std::round(figure * 100) / 100); };

    DriveFigures drive;
    double levelLoad = 0;
    {
        // By the player's road, so that the peak of memory is a player's.
        Trial trial("", level);
        // The earlier scenes are entered only for their effect on the game and its memory; just
        // the last load is timed for the report.
        for (const char* scene : {"Cover", "Garage", "Loading"}) trial.Enter(scene);
        levelLoad = trial.Enter("ingame");
        drive = trial.Drive(seconds, drawEvery);
    }
    // Must be read before the straight roads below, whose games run in this process too and could
    // raise the peak.
    const double peak = PeakMegabytes();
    const double bareStep = TimeBareStep();

    report("frame_vs_fill", FrameOverFill(drive));
    report("p99_vs_median", Percentile(drive.frames, 0.99) / Median(drive.frames));
    report("draw_calls", drive.mostDrawCalls);
    report("sim_vs_bare_step", Median(drive.simulations) / bareStep);
    const double shortRoad = FrameOverFillOnStraightRoad(level, 5, drawEvery);
    // Near 1 when the cost of a frame does not grow with the length of the road; 2 would mean that
    // 40 tiles cost twice as much as 5.
    report("long_vs_short_road", FrameOverFillOnStraightRoad(level, 40, drawEvery) / shortRoad);
    // Of three starts the median is the middle one, so a single slow start does not count.
    report("start_ms", Median({TimeStart(), TimeStart(), TimeStart()}));
    report("level_load_ms", levelLoad);
    report("peak_rss_mb", peak);
    report("content_mb", ContentMegabytes());

    report("level", level);
    report("frame_ms", Median(drive.frames));
    report("fill_ms", Median(drive.fills));
    report("sim_ms", Median(drive.simulations));
    report("triangles", drive.mostTriangles);
    return result;
}

}  // namespace
}  // namespace nextstop::bench

int main(int argc, char** argv) {
    using namespace nextstop;
    int level = 40, drawEvery = 4;
    double seconds = 600;
    bool firstFrameOnly = false;
    CLI::App cli("Measures Next Stop while the autopilot drives a level, and prints one JSON object.");
    cli.add_option("--level", level, "The level; the default is the busiest")->check(CLI::Range(1, 40));
    cli.add_option("--seconds", seconds, "Drive at most this long")->check(CLI::Range(1, 600));
    cli.add_option("--draw-every", drawEvery, "Draw one frame in this many")->check(CLI::Range(1, 60));
    // The empty group keeps the flag out of the help text, as it is meant for TimeStart.
    cli.add_flag(bench::kFirstFrameOption, firstFrameOnly)->group("");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (firstFrameOnly) {
            bench::Trial("", 1).ShowFrame();
        } else {
            fmt::print("{}\n", ToJson(bench::Measure(level, seconds, drawEvery), JsonLayout::Readable));
        }
    } catch (const std::exception& error) {
        // Errors go to stderr, which leaves stdout to the JSON. The exit code of 1 is also how
        // TimeStart learns that its child failed.
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
