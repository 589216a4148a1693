/*
 * Plays saved preferences against the records of the game database. Tests change a record or plant
 * a raw preference, often restart the game, and read the record back; an unusable preference must
 * give way to the database value. The remaining tests check the rules for skipping levels, the
 * order of levels and maps, and the lookups offered to tools by type name. ExpectError names the
 * messages that a test provokes on purpose.
 */
#include "core/data/Main.h"
#include "platform/store/Preferences.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using Data = GameDataExtensions;
using SavedRecords = GameTest;

int LevelCount() {
    return static_cast<int>(Data::GetDataList<LevelData>().size());
}

/// The key of the level that would follow the last.
std::string PastTheLast() {
    return fmt::format("level{}", LevelCount() + 1);
}

TEST_F(SavedRecords, ChangesAreSavedUnderTheirKeysAndSurviveARestart) {
    // Assigning the value already held must write nothing, so the preference stays absent.
    Player().money = Player().money.Get();
    EXPECT_TRUE(Do("pref", "UserData_money").IsNull());

    // Two lookups of one key give separate records: the change made through car must not show in
    // earlier, which keeps the paint it had.
    const auto car = Data::TryGetCustom<Car>("car2"), earlier = Data::TryGetCustom<Car>("car2");
    // Index 3 is the fourth paint, car2_Paint4.
    const auto paint = car->paint_list.Get()[3];
    paint->isunlcok = true;
    car->nowpaint = paint;
    Player().money = 1234;
    EXPECT_EQ(earlier->nowpaint->Key, "car2_Paint1");

    Restart();
    EXPECT_EQ(Do("pref", "car2_nowpaint"), "car2_Paint4");
    EXPECT_EQ(Do("pref", "car2_Paint4_isunlcok"), 1);
    EXPECT_TRUE(Data::TryGetCustom<Car>("car2")->nowpaint->isunlcok);
    EXPECT_EQ(Do("record", "UserData")["money"], 1234);
}

TEST_F(SavedRecords, UnsoundSavedValuesFallBackToTheDatabase) {
    // Taken before the bad values are planted, to compare with afterwards.
    const Value user = Do("record", "UserData"), car = Do("record", "car1");
    Do("pref", "UserData_money", "lots");
    Do("pref", "UserData_nowcar", "car9");
    // car1 and level1 are real keys, but of the wrong type for these fields, so existence alone is
    // not enough.
    Do("pref", "UserData_nowScene", "car1");
    Do("pref", "car1_nowpaint", "level1");
    Do("pref", "car1_nowwheel", 3);
    EXPECT_EQ(Do("record", "UserData"), user);
    EXPECT_EQ(Do("record", "car1"), car);

    // A saved flag of 2 is not taken for true.
    Do("pref", "car1_isunlcok", 2);
    EXPECT_FALSE(Data::TryGetCustom<Car>("car1")->isunlcok);
}

TEST_F(SavedRecords, ASavedNumberOutOfItsRangeIsNamedWithTheFileAndTheDatabaseValueHolds) {
    const struct {
        const char* item;
        const char* field;
        int saved;
        const char* refusal;
    } cases[] = {
        {"UserData", "money", -5000, "must be at least 0, not -5000"},
        {"UserData", "nowlevel", 0, "must be at least 1, not 0"},
        {"car2", "nowLevel", 6, "must be from 0 to 5, not 6"},
        {"car2", "money", -1, "must be at least 0, not -1"},
        {"level3", "nowStars", 4, "must be from 0 to 3, not 4"},
    };
    // fresh[i] belongs to cases[i] and is read before that case's bad number is saved, so it holds
    // the value to fall back to.
    std::vector<Value> fresh;
    for (const auto& each : cases) {
        fresh.push_back(Do("record", each.item)[each.field]);
        Do("pref", fmt::format("{}_{}", each.item, each.field), each.saved);
    }
    Restart();
    EXPECT_EQ(Value(Player().money.Get()), fresh[0]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Do("record", cases[i].item)[cases[i].field], fresh[i]) << cases[i].item << "." << cases[i].field;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& each = cases[i];
        // The message must name the preferences file, the key, the broken limit and the value used
        // instead.
        ExpectError(fmt::format("{}: the saved {}_{} {}; {} is used", Preferences::Path().string(), each.item,
                                each.field, each.refusal, ToJson(fresh[i])));
    }
}

TEST_F(SavedRecords, CoinSumsStopAtTheEndsOfTheirRange) {
    // Whatever was there, adding the largest int must stop at that int and not wrap round. Taking
    // it away twice would reach -2147483647, but the sum stops at 0.
    Player().money += std::numeric_limits<int>::max();
    EXPECT_EQ(Player().money, std::numeric_limits<int>::max());
    Player().money -= std::numeric_limits<int>::max();
    Player().money -= std::numeric_limits<int>::max();
    EXPECT_EQ(Player().money, 0);
    Restart();
    EXPECT_EQ(Player().money, 0);
}

TEST_F(SavedRecords, OnlyALockedNextLevelCanBeSkippedTo) {
    Main& main = Main::Sington();
    EXPECT_TRUE(main.CanShowSkipLevelButton());
    main.SetNextLevelUnlock();
    EXPECT_FALSE(main.CanShowSkipLevelButton());
    EXPECT_FALSE(main.IsLastLevel());

    // With the last level current, the next key does not exist: unlocking it must leave no
    // preference behind and report the failed lookup.
    Player().nowlevel = LevelCount();
    EXPECT_TRUE(main.IsLastLevel());
    EXPECT_FALSE(main.CanShowSkipLevelButton());
    main.SetNextLevelUnlock();
    EXPECT_FALSE(Preferences::Has(PastTheLast() + "_isunlcok"));
    ExpectError("Null Item Of Target Key:" + PastTheLast());
    ExpectError("game_data.json has no LevelData \"" + PastTheLast() + "\"");
}

TEST_F(SavedRecords, EachMapsLevelsComeTogetherInItsOrderAndItsFirstIsOpen) {
    const auto levels = Data::GetDataList<LevelData>();
    const auto maps = Data::GetKeysList<SceneData>();
    size_t map = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // True where the map differs from the previous level's. It is false for level 1, which is
        // why the check for open levels names i == 0 separately.
        const bool first = i > 0 && levels[i]->belongscene.Get() != levels[i - 1]->belongscene.Get();
        // Steps to the next map at a change. With maps A and B, levels A, B, A would step past the
        // end and stop at the ASSERT, so scattered levels are caught.
        map += first;
        ASSERT_LT(map, maps.size()) << "level " << i + 1;
        EXPECT_EQ(levels[i]->belongscene.Get(), maps[map]) << "level " << i + 1;
        EXPECT_EQ(levels[i]->isunlcok, i == 0 || first) << "level " << i + 1;
    }
    // A map without levels at the end of the list would leave map short of the last index.
    EXPECT_EQ(map + 1, maps.size()) << "every map has levels";
}

TEST_F(SavedRecords, ToolsLookRecordsUpByTypeAndAnEmptyEntryDoesNotHideALaterOne) {
    Do("add", "GameDataExtensions");
    // Passes the type name as text, the way tools call these methods.
    const auto call = [&](auto... arguments) { return Do("call", "GameDataExtensions", arguments...); };
    EXPECT_EQ(call("TryGetCustom", "SceneData", "scene2"), Do("record", "scene2"));
    EXPECT_EQ(call("TryGetCustom", "LevelData", PastTheLast()), Value());
    EXPECT_EQ(call("IsNullOrEmpty", "LevelData", PastTheLast()), true);
    // bus9 is unknown and makes an empty entry at index 1; it is reported, but car3 is still found
    // at 2.
    EXPECT_EQ(call("GetElementIndex", "Car", Value::List{"car1", "bus9", "car3"}, "car3"), 2);
    EXPECT_EQ(call("GetDataList", "Car", Value::List{"bus9", "car2"}).AsList().size(), 1u);
    ExpectError("Error : list[1] is null!");
    ExpectError("no Car \"bus9\"");
    ExpectError("no LevelData \"" + PastTheLast() + "\"");
}

}  // namespace
}  // namespace nextstop
