/*
 * Plays each chosen level twice with the autopilot, first in the first bus and then in the
 * expected one, and prints the allowances worked out from both runs. With --write it also puts
 * them in the database file, one level at a time, so the levels finished before a failure stay
 * written. A level that the autopilot cannot win ends the program with status 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <numeric>

#include "gameplay/level/CarParkGameRule.h"
#include "level-times/Career.h"
#include "platform/resources/Content.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

using namespace nextstop;

namespace {

struct Run {
    float seconds;
    int stops;
};

Run Measure(int level, career::Bus bus) {
    constexpr float kAmpleTime = 900;
    // Each run has a folder and a game of its own, so no save carries over from one to the next.
    // The folder is declared before the game and therefore outlives it.
    const playtest::TemporaryFolder scratch;
    Options options;
    options.dataDir = scratch.Path();
    options.settings = {"ads.fill=none", "cache.dir=" + scratch.Path().string()};
    playtest::Driver game(options, std::nullopt);
    career::Choose(level, bus);
    game("load", "ingame");
    game.StepFrame();

    // The rule counts its time down. Putting 900 s in its place keeps the level's present limit
    // out of the measurement, and what is left at the end gives the seconds used.
    CarParkGameRule& rule = *CarParkGameRule::single();
    rule.time = kAmpleTime;
    if (game("drive", kAmpleTime) != Value("won") || rule.nowGoods != rule.totalGood) {
        throw std::runtime_error(fmt::format("the autopilot cannot do level {} in {}", level, bus.Key()));
    }
    return {kAmpleTime - rule.time, rule.totalGood};
}

/// Changes three numbers of the level's record in the text, so that the file keeps its layout.
void Save(const std::filesystem::path& file, int level, const career::Allowances& allowed) {
    std::string text = ReadFile(file);
    // The closing quote is part of the search, so that "level1" does not match "level10".
    const size_t record = text.find(fmt::format("\"level{}\"", level));
    // The thresholds are of time left.
    for (const auto& [field, seconds] :
         {std::pair("\"Time\": ", allowed.limit), std::pair("\"g3st\": ", allowed.limit - allowed.threeStars),
          std::pair("\"g2st\": ", allowed.limit - allowed.twoStars)}) {
        // The field must come before the first closing brace after the level's key, or it would
        // belong to another record; so a record must hold no nested braces ahead of these fields.
        // A level that is not in the text gives npos throughout, and fails the same test.
        const size_t name = text.find(field, record);
        if (name >= text.find('}', record)) {
            throw std::runtime_error(fmt::format("{} has no {}for level {}", file.string(), field, level));
        }
        const size_t number = name + std::strlen(field);
        // The old number ends at the next comma or brace. With a limit of 170 and three stars
        // within 65 s, "g3st" becomes 105.
        text.replace(number, text.find_first_of(",}", number) - number, std::to_string(seconds));
    }
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels(career::LevelCount());
    std::iota(levels.begin(), levels.end(), 1);
    std::filesystem::path file = GAME_DATA;
    bool write = false;
    CLI::App cli("Works out each level's time limit and star thresholds from the autopilot's runs.");
    cli.add_option("levels", levels, "Only these levels")->check(CLI::Range(1, career::LevelCount()));
    cli.add_flag("--write", write, "Put them in " + file.string());
    CLI11_PARSE(cli, argc, argv);

    try {
        fmt::print("level stops | first bus | expected bus | 3 stars 2 stars limit\n");
        for (const int level : levels) {
            const career::Bus bus = career::ExpectedBus(level);
            const Run first = Measure(level, {});
            const Run expected = Measure(level, bus);
            const career::Allowances allowed = career::Allow(level, {first.seconds, expected.seconds, first.stops});
            fmt::print("{:5} {:5} | {:9.1f} | {}+{} {:5.1f} | {:7} {:7} {:5}\n", level, first.stops, first.seconds,
                       bus.Key(), bus.upgrades, expected.seconds, allowed.threeStars, allowed.twoStars, allowed.limit);
            if (write) Save(file, level, allowed);
        }
    } catch (const std::exception& error) {
        std::cerr << "level-times: " << error.what() << '\n';
        return 1;
    }
}
