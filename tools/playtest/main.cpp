/*
 * Runs the game as a filter for scripts: main() parses the options, builds one driver and feeds it
 * the input line by line. A command that throws becomes an answer with "ok" false and the session
 * goes on, while a failure to set up ends the run with exit code 1.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

using namespace nextstop;

namespace {

std::chrono::year_month_day ReadDate(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    // The last %c catches leftovers: a count of 3 means that nothing follows the day. A 30
    // February passes here and fails at ok().
    const bool read = std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) == 3;
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    if (!read || !date.ok()) throw CLI::ValidationError("--date", "expected a day as YYYY-MM-DD");
    return date;
}

Value Answer(playtest::Driver& driver, const std::string& line) {
    try {
        return Value::Table{{"ok", true}, {"value", driver.Run(ParseJson(line))}};
    } catch (const std::exception& error) {
        return Value::Table{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string firstScene;
    CLI::App cli("Next Stop with no window: a JSON command on each line of input, its answer on a line of output.");
    AddRunOptions(cli, options, firstScene);
    cli.add_option_function<std::string>(
           "--date", [&](const std::string& text) { options.date = ReadDate(text); }, "The day on the calendar")
        ->type_name("YYYY-MM-DD");
    cli.add_option("--content", options.extraContent, "A folder searched before the game's own content")
        ->type_name("DIR");
    CLI11_PARSE(cli, argc, argv);

    try {
        // A run with no folder of its own must not touch the player's progress.
        const playtest::TemporaryFolder scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.Path();
        // Declared after `scratch`, so it is destroyed before the folder object.
        playtest::Driver driver(options, firstScene);
        for (std::string line; std::getline(std::cin, line);) {
            // A blank line gets no answer. The flush matters to a caller on a pipe that waits for
            // this answer before it sends more.
            if (!Trim(line).empty()) std::cout << ToJson(Answer(driver, line)) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
