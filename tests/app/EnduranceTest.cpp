/*
 * Puts the game through rough treatment: kills in mid-purchase, damaged saves, settings and scene
 * files, repeated level loads and repeated seeded runs. Random choices come from the fixture's own
 * engine, so a failing round comes up again on the next run. The kill test runs a separate process
 * and then opens its data folder here, while the others work on the fixture's own game. Changed
 * options and files take effect at the Restart that follows them.
 */
#include <malloc.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "core/data/Main.h"
#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneReader.h"
#include "support/GameTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nextstop {
namespace {

namespace fs = std::filesystem;
using Data = GameDataExtensions;

size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer replaces malloc, so glibc's counters would miss these allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are needed.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class Endurance : public GameTest {
protected:
    // RunAndKill passes the same setting to its separate process.
    Endurance() { options.settings.push_back("ads.fill=none"); }

    // Gives 0 to count - 1. A count of zero would divide by zero, so callers must not draw from
    // something empty.
    size_t Draw(size_t count) { return random_() % count; }

    /// Overwrites, cuts out or repeats a few stretches.
    std::string Mutated(std::string bytes) {
        constexpr std::string_view kPieces[] = {"null", "[]",     "{}",   "-1",   "1e99",
                                                "\"\"", "\"..\"", "true", "\xff", ","};
        for (size_t changes = 1 + Draw(3); changes > 0; --changes) {
            // The input must not be empty. It then stays that way, since each piece put in by a
            // replacement has at least one character.
            const size_t at = Draw(bytes.size()), length = Draw(12);
            switch (Draw(3)) {
                case 0: bytes[at] = static_cast<char>(Draw(256)); break;
                // A stretch that runs past the end is cut short: at 95 of 100 bytes, a length of
                // 11 replaces only 5.
                case 1: bytes.replace(at, length, kPieces[Draw(std::size(kPieces))]); break;
                default: bytes.insert(at, bytes.substr(Draw(bytes.size()), length));
            }
        }
        return bytes;
    }

    /// The same document with one value, at any depth, replaced by another of any kind.
    Value WithOneValueSwapped(const Value& value) {
        // Seven times in eight the swap goes a level deeper; otherwise this whole list is
        // replaced. Plain values and empty containers always end the descent.
        if (value.IsList() && !value.AsList().empty() && Draw(8) > 0) {
            Value::List list = value.AsList();
            Value& element = list[Draw(list.size())];
            element = WithOneValueSwapped(element);
            return list;
        }
        if (value.IsTable() && !value.AsTable().empty() && Draw(8) > 0) {
            Value::Table table = value.AsTable();
            // Only the value changes, so the key survives with something unexpected under it.
            Value& member = table[Draw(table.size())].second;
            member = WithOneValueSwapped(member);
            return table;
        }
        const Value others =
            ParseJson(R"([null, true, -1, 0, 1e99, 9999999999, "", ".", "..", "template:", [], [[]], {}])");
        // The draw may hit a value equal to the old one, so now and then the document comes back
        // unchanged.
        return others[Draw(others.AsList().size())];
    }

private:
    // The seed is fixed and each test gets a new fixture, so a test's draws do not depend on which
    // tests ran before it.
    std::mt19937 random_{7};
};

/// Runs the commands in a `playtest` of its own, and kills it `extra` after it has answered that many.
void RunAndKill(const fs::path& dataDir, const fs::path& script, size_t answers, std::chrono::microseconds extra) {
    // The shell prints its process number and exec keeps that number for the playtest, so the kill
    // below hits the playtest itself and not a shell around it.
    const std::string command =
        fmt::format("echo $$; exec '{}/playtest' --set ads.fill=none --set 'cache.dir={}' --data-dir '{}' <'{}'",
                    Content::Folder().parent_path().string(), dataDir.string(), dataDir.string(), script.string());
    // pclose waits for the process to end, so on return nothing is writing to the data folder any
    // more.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> line{};
    ASSERT_TRUE(fgets(line.data(), line.size(), output.get()));
    const pid_t process = std::stoi(line.data());
    // One line is taken as one answer. A line longer than the buffer would arrive in pieces, and
    // its second piece would fail the check.
    while (answers-- > 0 && fgets(line.data(), line.size(), output.get())) {
        EXPECT_THAT(line.data(), testing::StartsWith("{\"ok\":true"));
    }
    // The pause lets the kill fall in the middle of the commands after the last counted answer.
    std::this_thread::sleep_for(extra);
    kill(process, SIGKILL);
}

TEST_F(Endurance, AKillDuringPurchasesAndWinsLeavesCoinsAndGoodsInStep) {
    constexpr int kCoins = 50000;
    std::vector<std::string> commands{fmt::format(R"(["pref", "UserData_money", {}])", kCoins),
                                      R"(["pref", "UserData_nowlevel", 2])", R"(["load", "Garage"])", R"(["step", 1])"};
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        commands.insert(commands.end(), {R"(["call", "Garage", "UpgradeYes"])", R"(["step", 0.05])"});
    }
    for (int bus = 0; bus < 5; ++bus) {
        commands.insert(commands.end(), {R"(["call", "Garage", "OnRight"])", R"(["call", "Garage", "BuyCarYes"])",
                                         R"(["step", 0.05])"});
    }
    commands.insert(commands.end(), {R"(["load", "ingame"])", R"(["step", 0.5])", R"(["post", "MissionComplete"])"});
    commands.insert(commands.end(), 10, R"(["step", 0.5])");
    const fs::path script = folder.Path() / "script";
    std::ofstream(script) << fmt::format("{}\n", fmt::join(commands, "\n"));

    std::set<int> balances;
    // The first 4 commands only set the stage. There are 42 in all, so the kills come after 4, 6
    // and so on up to 42 answers, 20 in total.
    for (size_t answers = 4; answers <= commands.size(); answers += 2) {
        options.dataDir = folder.Path() / std::to_string(answers);
        RunAndKill(options.dataDir, script, answers, std::chrono::microseconds(Draw(3000)));
        Restart();

        const auto level = Data::TryGetCustom<LevelData>("level2");
        // The balance is worked out again from the goods that were saved. With two upgrades at 500
        // and no stars it must be 49000; coins saved without their goods, or goods without their
        // coins, break the equation.
        int expected = kCoins + level->nowStars * level->money;
        for (const auto& car : Data::GetDataList<Car>())
            expected -= car->nowLevel * car->upDateMoney + (car->isunlcok ? car->money : 0);
        EXPECT_EQ(Player().money, expected) << "killed after " << answers << " commands";
        // The next level's unlocking must have been saved together with the stars that earn it.
        EXPECT_EQ(Data::TryGetCustom<LevelData>("level3")->isunlcok, level->nowStars > 0);
        balances.insert(Player().money);
    }
    EXPECT_GT(balances.size(), 2u) << "the kills must fall at different stages";
}

TEST_F(Endurance, AMutatedSaveIsReadOrKeptAsideAndTheGameStarts) {
    for (const auto& item : Data::GetDataList<Item>()) item->isunlcok = true;
    Player().money = 777;
    const fs::path original = options.dataDir / "preferences.db";
    options.dataDir = folder.Path() / "other";
    // Moves the game to another folder before the save it wrote is read.
    Restart();
    const std::string bytes = ReadFile(original);

    AllowErrors("preferences.db");
    for (int round = 0; round < 40; ++round) {
        options.dataDir = folder.Path() / std::to_string(round);
        fs::create_directories(options.dataDir);
        const std::string mutated = Mutated(bytes);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the restart reads it.
        std::ofstream(options.dataDir / "preferences.db") << mutated;
        const int errorsBefore = CountLogged("preferences.db");
        Restart("Garage");
        StepFrames(2);
        // An error in the log means the save was refused, and then its bytes must survive
        // unchanged. Each round has a new folder, hence the number 1.
        if (CountLogged("preferences.db") > errorsBefore) {
            EXPECT_EQ(ReadFile(options.dataDir / "preferences.db.damaged-1"), mutated);
        }
    }
    EXPECT_GT(CountLogged("preferences.db"), 0);
}

TEST_F(Endurance, MutatedSettingsAreReadOrRefusedByName) {
    AllowErrors("settings.json: the setting");  // a port out of range, say
    int refused = 0;
    for (int round = 0; round < 100; ++round) {
        std::ofstream(options.dataDir / "settings.json")
            << Mutated(R"({"promotion": {"port": 8090}, "device.installedApps": "a,b"})");
        try {
            Restart();
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("settings.json"));
            ++refused;
        }
    }
    // With no refusal at all, the check in the handler would never have run.
    EXPECT_GT(refused, 0);
}

TEST_F(Endurance, MutatedSceneFilesAreReadOrRefusedByName) {
    for (const std::string& scene : Content::List("scenes", ".json")) {
        const std::string text = ReadFile(*Content::Find("scenes", scene, ".json"));
        for (int round = 0; round < 30; ++round) {
            try {
                const Value document = ReadingAt(scene, [&] {
                    // Every third round damages the raw text, which often breaks the syntax. The
                    // other 20 of 30 keep valid JSON with one wrong value, which gets past the
                    // parser to the scene reader.
                    return round % 3 == 0 ? ParseJson(Mutated(text)) : WithOneValueSwapped(ParseJson(text));
                });
                DestroyNow(ReadScene(document, scene));
            } catch (const DataError& error) {
                // Only DataError is accepted, and it must begin with the scene's name; any other
                // exception fails the test.
                EXPECT_THAT(error.what(), testing::StartsWith(scene + ": "));
            }
        }
    }
    // A scene refused halfway must not leave objects behind either.
    EXPECT_TRUE(RootObjects().empty());
}

TEST_F(Endurance, MemoryIsFlatOverAHundredLevelLoads) {
    const auto loadTwenty = [&] {
        for (int load = 0; load < 20; ++load) {
            // Cycles through levels 2 to 5, so each batch loads each of them five times.
            Player().nowlevel = 2 + load % 4;
            Do("load", "ingame");
            Step(0.2);
            Do("log");
        }
        return AllocatedBytes();
    };
    // The first batch fills whatever is kept after a first load, so its end is the baseline. With
    // three unmeasured batches and a final one that makes 100 loads.
    const size_t warm = loadTwenty();
    for (int round = 0; round < 3; ++round) loadTwenty();
    // The fixture's own copy of the log is all that may grow.
    EXPECT_LT(loadTwenty(), warm + 256 * 1024);
}

TEST_F(Endurance, TheSameSeedRepeatsARunExactly) {
    const auto run = [&](uint64_t seed, const char* dataDir) {
        options.seed = seed;
        // Each run has its own folder, so the save of one cannot influence another.
        options.dataDir = folder.Path() / dataDir;
        Restart("ingame");
        Do("pref", "UserData_nowlevel", 8);
        Do("drive", 25);
        std::string places;
        SearchWorld(Inactive::Skip, [&](Object& object) {
            places += object.name + ToJson(ToValue(object.transform().Position()));
            return false;
        });
        return places;
    };
    const std::string first = run(5, "a");
    // Compared as a plain truth value, which keeps a failure from printing both long texts.
    EXPECT_TRUE(run(5, "b") == first);
    // If another seed gave the same places, the equality above would prove nothing about the seed.
    EXPECT_FALSE(run(6, "c") == first);
}

}  // namespace
}  // namespace nextstop
