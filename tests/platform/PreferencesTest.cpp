/*
 * Drives the preference store through a running game: values are set, frames are stepped so that
 * they reach the SQLite file, the file is read, blocked or damaged, and the game is restarted to
 * show what it makes of the result. A second view of the file comes from OnDisk, which opens a
 * copy, so memory and disk can be checked apart. OldSave builds a table with no check column, to
 * stand for earlier saves. The last part leaves the game out and kills a forked process that
 * commits to a PreferenceFile without pause.
 */
#include "platform/store/Preferences.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "core/data/Main.h"
#include "platform/resources/Content.h"
#include "platform/store/PreferenceFile.h"
#include "shell/Menus.h"
#include "support/GameTest.h"
#include "support/ReadOnly.h"

namespace nextstop {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public GameTest {
protected:
    fs::path Save() const { return options.dataDir / PreferenceFile::kName; }

    /// What a game started now would find, while this one still runs.
    PreferenceValue OnDisk(const char* key) const {
        // A copy is opened because the running game still holds the save itself. Just the main
        // database file is copied, so a value has to be committed before it shows here.
        const playtest::TemporaryFolder copy;
        fs::copy_file(Save(), copy.Path() / PreferenceFile::kName);
        const PreferenceFile file(copy.Path(), [](const std::string& error) { ADD_FAILURE() << error; });
        // A missing key gives the text "absent", which equals no number and reads clearly in a
        // failed comparison.
        return file.Find(key) ? *file.Find(key) : "absent";
    }

    /// The bytes of a save from before the checks, holding `rows`.
    static std::string OldSave(const char* rows) {
        const playtest::TemporaryFolder old;
        sqlite3* database = nullptr;
        EXPECT_EQ(sqlite3_open((old.Path() / "old.db").c_str(), &database), SQLITE_OK);
        // The value column has no declared type, so SQLite keeps each literal as the integer, real
        // or text it was written as.
        const std::string sql = fmt::format(
            "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO preferences VALUES {}",
            rows);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), {}, {}, {}), SQLITE_OK);
        sqlite3_close(database);
        return ReadFile(old.Path() / "old.db");
    }
};

TEST_F(PreferencesTest, KeepsEachKindOverARestartAndFallsBackOnAnother) {
    // The length is given because the second byte is a zero, which would end a string built from
    // the bare literal. The quotes and the two-byte letter test the way to SQL and back.
    const std::string text("a\0'b\" \xc3\xa9", 8);
    Preferences::SetInt("int", INT_MIN);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    // The frames let "gone" reach the save first, so its removal has to be carried out on disk and
    // not just in memory.
    StepFrames();
    Preferences::Remove("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_FALSE(Preferences::Has("gone"));
    // A value of another kind is not converted: the text "12" is no integer, and neither is the
    // float 2, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");

    Preferences::RemoveAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("int"));
}

TEST_F(PreferencesTest, AFailingDiskIsReportedOnceAndTriedAgain) {
    // SQLite cannot make its journal where a folder stands.
    const fs::path obstacle = Save().string() + "-journal";
    fs::create_directory(obstacle);
    Preferences::SetInt("money", 5);
    Step(5);
    ExpectError(Save().string());
    // Five seconds leave room for several attempts, as the next one after the folder is gone comes
    // within 1.1 seconds. A line for each attempt would break this limit.
    EXPECT_LE(CountLogged("Cannot use the save"), 2);
    // Reads are answered from memory, so play goes on with the new value while the disk refuses
    // it.
    EXPECT_EQ(Preferences::GetInt("money"), 5);

    fs::remove(obstacle);
    Step(1.1);
    EXPECT_EQ(OnDisk("money"), PreferenceValue(5));
}

TEST_F(PreferencesTest, AfterAFailureTheSaveIsWrittenWholeForItMayBeANewFile) {
    Preferences::SetInt("money", 5);
    StepFrames();
    // With the file gone, "money" exists in memory alone. It is not set again below, so writing
    // just the changed key after the failure would leave it out of the new file.
    fs::remove(Save());
    const fs::path obstacle = Save().string() + "-journal";
    fs::create_directory(obstacle);
    Preferences::SetInt("stars", 2);
    StepFrames();
    ExpectError(Save().string());

    fs::remove(obstacle);
    Step(1.1);
    EXPECT_EQ(OnDisk("stars"), PreferenceValue(2));
    EXPECT_EQ(OnDisk("money"), PreferenceValue(5)) << "what was saved before the failure";
}

TEST_F(PreferencesTest, ASaveUnreadableAtTheStartIsCopiedBeforeItIsWrittenOver) {
    Preferences::SetInt("money", 5);
    StepFrames();
    const fs::path obstacle = Save().string() + "-journal";
    fs::create_directory(obstacle);
    // The restarted game cannot read the save and begins empty, though the file still holds 5.
    // Writing 7 must therefore not destroy what was never read.
    Restart();
    ExpectError(Save().string());
    EXPECT_FALSE(Preferences::Has("money"));
    Preferences::SetInt("money", 7);

    fs::remove(obstacle);
    Step(1.1);
    // Once the disk works again, the unread file is first copied under this name, and the copy's
    // path is reported.
    const fs::path copy = Save().string() + ".earlier-1";
    ExpectError(copy.string());
    EXPECT_EQ(OnDisk("money"), PreferenceValue(7));
    ASSERT_TRUE(fs::exists(copy));
    const playtest::TemporaryFolder earlier;
    // PreferenceFile opens a fixed name within a folder, so the copy has to be given that name in
    // a folder of its own.
    fs::copy_file(copy, earlier.Path() / PreferenceFile::kName);
    const PreferenceFile file(earlier.Path(), [](const std::string& error) { ADD_FAILURE() << error; });
    EXPECT_EQ(*file.Find("money"), PreferenceValue(5)) << "the copy is the save as the player left it";
}

TEST_F(PreferencesTest, ADamagedSaveIsMovedAsideAsItWasFound) {
    // SQLite would take a file shorter than its header for an empty database and write one over it.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return std::string("not a database, but longer than nothing"); },
        [](std::string save) { return save.substr(0, save.size() / 2); },
        [](std::string save) { return save.replace(4096, 64, 64, '\xff'); },
        [](std::string save) { return save.substr(0, 1); },
    };
    // A filler of 9000 characters does not fit one page of 4096 bytes, so this save also has
    // overflow pages for the damage to reach.
    const std::string old = OldSave(fmt::format("('money', 5), ('filler', '{}')", std::string(9000, 'f')).c_str());
    // Counts through both outer rounds, because files set aside earlier stay in the folder and the
    // next name takes the next number: 2 times 4 damages end at ".damaged-8".
    int number = 0;
    for (const bool fromBeforeTheChecks : {false, true}) {
        for (const auto& damage : damages) {
            Preferences::SetInt("money", 5);
            StepFrames();
            EXPECT_EQ(OnDisk("money"), PreferenceValue(5));
            const std::string damaged = damage(fromBeforeTheChecks ? old : ReadFile(Save()));
            // The stream is a temporary, closed at the end of this statement, so all bytes are in
            // the file before the restart reads it.
            std::ofstream(Save(), std::ios::binary) << damaged;
            Restart();

            const std::string aside = fmt::format("{}.damaged-{}", Save().string(), ++number);
            ExpectError(aside);
            EXPECT_EQ(ReadFile(aside), damaged) << "the player's bytes, before anything wrote to them: " << number;
            EXPECT_FALSE(Preferences::Has("money"));
        }
    }
}

TEST_F(PreferencesTest, AValueThatFailsItsCheckFallsBackAndTheSaveGoesAside) {
    // 4242 is 10 92 on disk. Either damage leaves a file that SQLite finds sound.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string save) { return save.substr(0, save.size() - 1); },
        [](std::string save) {
            // The value's bytes follow the key's text directly. Flipping this bit turns 10 into
            // 12, so 10 92 (4242) becomes 12 92 (4754), a valid integer that just the check can
            // tell is wrong.
            save[save.find("UserData_money") + std::strlen("UserData_money")] ^= 0x02;
            return save;
        },
    };
    // What a record holds when nothing is saved for it, read before the loop changes the money. A
    // value that fails its check must fall back to this.
    const Value fresh = Do("record", "UserData")["money"];
    int number = 0;
    for (const auto& damage : damages) {
        Player().money = 4242;
        Preferences::SetInt("kept", 7);
        StepFrames();
        const std::string damaged = damage(ReadFile(Save()));
        std::ofstream(Save(), std::ios::binary) << damaged;
        Restart();

        const std::string aside = fmt::format("{}.damaged-{}", Save().string(), ++number);
        ExpectError("(UserData_money fails its check); it was moved to " + aside);
        EXPECT_EQ(ReadFile(aside), damaged);
        EXPECT_EQ(Do("record", "UserData")["money"], fresh);
        // One bad row does not cost the others: "kept" is carried over, and it is already in the
        // new save on disk when the restart is done.
        EXPECT_EQ(Preferences::GetInt("kept"), 7);
        EXPECT_EQ(OnDisk("kept"), PreferenceValue(7));
    }
}

TEST_F(PreferencesTest, ARowWhoseCheckIsGoneIsNoRowFromBeforeTheChecks) {
    // One flipped bit of a row's header can turn its check into a null; the value may be damaged besides.
    const char* damages[] = {
        "UPDATE preferences SET value = 4754, checksum = NULL WHERE key = 'UserData_money'",
        "UPDATE preferences SET checksum = NULL; UPDATE preferences SET value = 4754 WHERE key = 'UserData_money'",
    };
    const Value fresh = Do("record", "UserData")["money"];
    int number = 0;
    for (const char* damage : damages) {
        Player().money = 4242;
        Preferences::SetInt("kept", 7);
        StepFrames();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(Save().c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, damage, {}, {}, {}), SQLITE_OK) << damage;
        // This second connection is closed before the restart, so that the new game finds no other
        // user of the file.
        sqlite3_close(database);
        Restart();

        ExpectError("UserData_money");
        EXPECT_TRUE(fs::exists(fmt::format("{}.damaged-{}", Save().string(), ++number))) << damage;
        EXPECT_EQ(Do("record", "UserData")["money"], fresh) << damage;
    }
}

// Past the header but short of a page, a cut file still has the look of a database.
TEST_F(PreferencesTest, ASaveCutInsideItsFirstPageIsMovedAsideAsItWasFound) {
    int number = 0;
    // The first 16 bytes of an SQLite file are its identifying text, so the shortest cut keeps
    // that and nothing more; the longest is one byte short of a 4096-byte page.
    for (const size_t kept : {16, 17, 100, 4095}) {
        Preferences::SetInt("money", 5);
        StepFrames();
        const std::string damaged = ReadFile(Save()).substr(0, kept);
        std::ofstream(Save(), std::ios::binary) << damaged;
        Restart();

        const std::string aside = fmt::format("{}.damaged-{}", Save().string(), ++number);
        ExpectError(aside);
        EXPECT_EQ(ReadFile(aside), damaged) << kept;
        EXPECT_FALSE(Preferences::Has("money")) << kept;
    }
}

TEST_F(PreferencesTest, ASaveFromBeforeTheChecksIsReadAsItIsAndGainsThem) {
    // A failed assertion in here leaves the lambda alone, not the test around it.
    const auto run = [](sqlite3* database, const char* sql) { ASSERT_EQ(sqlite3_exec(database, sql, {}, {}, {}), 0); };
    std::ofstream(Save(), std::ios::binary) << OldSave("('UserData_money', 4242), ('name', 'bus'), ('float', 2.5)");
    Restart();

    EXPECT_EQ(Player().money, 4242);
    EXPECT_EQ(Preferences::GetString("name"), "bus");
    EXPECT_EQ(Preferences::GetFloat("float"), 2.5f);
    // These frames give the game time to write the old rows back with their checks.
    StepFrames();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(Save().c_str(), &database), SQLITE_OK);
    // The value changes and its check does not. That this is noticed after the restart proves that
    // the check was added.
    run(database, "UPDATE preferences SET value = 4754 WHERE key = 'UserData_money'");
    sqlite3_close(database);
    Restart();
    ExpectError("UserData_money fails its check");
    EXPECT_EQ(Preferences::GetString("name"), "bus");
    EXPECT_FALSE(Preferences::Has("UserData_money"));
}

TEST_F(PreferencesTest, ASaveThatCannotBeWrittenIsPlayedAndLosesNothingWhenItCan) {
    const std::string old = OldSave("('UserData_money', 4242), ('level2_isunlcok', 1), ('UserData_nowlevel', 2)");
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "a read-only folder" : "a read-only file");
        std::ofstream(Save(), std::ios::binary) << old;
        // Held in an optional so that the guard can be ended by hand before the next round writes
        // the save anew.
        std::optional<ReadOnly> readOnly(std::in_place, wholeFolder ? options.dataDir : Save());
        Restart(kTitleScene);
        Step(0.5);
        ExpectError("Cannot use the save");
        EXPECT_EQ(Player().money, 4242);
        EXPECT_EQ(Do("record", "level2")["isunlcok"], Value(true));
        EXPECT_THAT(ToJson(Do("texts")), testing::HasSubstr("progress cannot be saved now"));
        Do("tap", "MessageBox.OnButtonClick");
        Player().money += 310;
        // Long enough for more than one attempt to save, none of which may change a byte of the
        // file.
        Step(2.5);
        EXPECT_EQ(ReadFile(Save()), old) << "nothing written, and the checks not yet added";

        readOnly->Lift();
        Step(1.1);
        // 4242 from the old save and the 310 won while nothing could be written make 4552.
        EXPECT_EQ(OnDisk("UserData_money"), PreferenceValue(4552)) << "the player's coins and this run's win";
        EXPECT_EQ(OnDisk("level2_isunlcok"), PreferenceValue(1));
        Restart(kGarageScene);
        Step(0.5);
        EXPECT_EQ(Player().money, 4552);
        EXPECT_THAT(ToJson(Do("texts")), testing::Not(testing::HasSubstr("cannot be saved")));
        readOnly.reset();
        Restart();
    }
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefusedInOneLine) {
    const fs::path said = folder.Path() / "said";
    // The program lies beside the content folder. Its input is empty, so it cannot wait for the
    // terminal, and both output streams go to one file, so that a stray line on either is seen.
    const std::string command = fmt::format("{}/../playtest --data-dir {} </dev/null >{} 2>&1",
                                            Content::Folder().string(), options.dataDir.string(), said.string());
    EXPECT_NE(std::system(command.c_str()), 0);
    // Neither wildcard matches a line break, so a second line of output fails the match.
    EXPECT_THAT(ReadFile(said), testing::MatchesRegex("[^\n]*another game is already running[^\n]*\n"));
}

/// Trades coins for goods without end, and writes a byte to `progress` after each trade.
[[noreturn]] void Trade(const fs::path& folder, int progress) {
    // _exit ends the forked child without running the exit handlers or flushing the buffers it
    // inherited from the test process.
    PreferenceFile file(folder, [](const std::string&) { _exit(1); });
    // Goes on from the number last saved, so the count keeps rising over the rounds.
    for (int goods = file.Find("goods") ? std::get<int>(*file.Find("goods")) : 0;;) {
        file.Set("coins", -++goods);
        // 50,000 characters, with a new letter for each trade, make a commit span many pages, so a
        // kill can fall in the midst of one.
        file.Set("filler", std::string(50'000, 'a' + goods % 26));
        file.Set("goods", goods);
        // The byte is sent after Commit has succeeded, so each byte in the pipe stands for a
        // finished commit.
        if (!file.Commit() || write(progress, "", 1) != 1) _exit(1);
    }
}

TEST(PreferenceFileTest, AKillAtAnyMomentLosesNoCommitAndSplitsNone) {
    const playtest::TemporaryFolder folder;
    int committed = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) Trade(folder.Path(), ends[1]);
        // Without this the parent would itself hold the pipe open for writing, and the reading
        // loop after the kill would never see its end.
        close(ends[1]);
        char byte = 0;
        // Waits for the round's first commit, so a save exists before the kill.
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        // The wait grows from 0 to 7030 microseconds over the 20 rounds, to move the kill to
        // different points of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The first step counts the byte read before the kill, and the loop counts those still in
        // the pipe.
        for (++committed; read(ends[0], &byte, 1) == 1;) ++committed;
        close(ends[0]);

        const PreferenceFile file(folder.Path(), [](const std::string& error) { ADD_FAILURE() << error; });
        const int goods = std::get<int>(*file.Find("goods"));
        // The save may be ahead by a commit whose byte was not sent: 12 bytes counted and 13 goods
        // on disk is right, while 11 goods would be a lost commit.
        EXPECT_GE(goods, committed);
        // Coins and goods are set in one commit, so a commit applied in part would leave them
        // unequal.
        EXPECT_EQ(*file.Find("coins"), PreferenceValue(-goods));
        committed = goods;
    }
}

}  // namespace
}  // namespace nextstop
