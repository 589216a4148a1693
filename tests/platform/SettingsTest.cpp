/*
 * Checks how settings are read at the start from settings.json and from the --set options, by
 * writing both, restarting the game and asking for the values. A bad value has to be reported with
 * its source and key and then count as not set.
 */
#include "platform/store/Settings.h"

#include <fstream>

#include "support/GameTest.h"

namespace nextstop {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AValueOfTheWrongKindOrOutOfRangeIsNamedWithItsFileAndTheDefaultHolds) {
    const struct {
        const char* file;  ///< settings.json
        const char* set;   ///< --set
        const char* key;
    } cases[] = {
        {R"({"http": {"stallTimeout": "x"}})", "", "http.stallTimeout"},
        {R"({"http.stallTimeout": -1})", "", "http.stallTimeout"},
        {R"({"http": {"stallTimeout": 2.5}})", "", "http.stallTimeout"},
        {"{}", "http.stallTimeout=3601", "http.stallTimeout"},
        {"{}", "ads.fill=maybe", "ads.fill"},
        {R"({"audio": {"output": true}})", "", "audio.output"},
        {R"({"promotion.port": 70000})", "", "promotion.port"},
    };
    const auto file = options.dataDir / "settings.json";
    const auto usual = options.settings;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file + std::string(each.set));
        std::ofstream(file) << each.file;
        // Begins again from the usual options, or the bad --set of one case would still be there
        // in the next.
        options.settings = usual;
        if (*each.set) options.settings.emplace_back(each.set);
        Restart();
        ExpectError(fmt::format("{}: the setting {} must be", *each.set ? "--set" : file.string(), each.key));
        // Even a numeric setting is asked for as text, which shows that the bad value was dropped
        // altogether.
        EXPECT_EQ(Settings::Text(each.key, "default"), "default");
    }

    // Mixes both ways to write a key, and gives the port as text, which is accepted because it
    // reads as a whole number.
    std::ofstream(file) << R"({"http": {"stallTimeout": 30}, "ads.fill": "rewarded", "promotion.port": "8091"})";
    options.settings = {};
    Restart();
    EXPECT_EQ(Settings::Integer("http.stallTimeout", 8), 30);
    EXPECT_EQ(Settings::Text("ads.fill"), "rewarded");
    EXPECT_EQ(Settings::Integer("promotion.port", 8090), 8091);
}

}  // namespace
}  // namespace nextstop
