/*
 * Runs playtest commands against the live game and checks both their answers and the player's
 * record, which has to stay in step with what the commands write.
 */
#include "core/data/Main.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using PlaytestCommands = GameTest;

TEST_F(PlaytestCommands, APrefWrittenWhileTheGameHoldsThePlayersRecordGoesThroughItOrIsRefused) {
    Do("load", "Garage");
    Step(1);
    Do("pref", "UserData_money", 4321);
    Step(1);
    EXPECT_EQ(Player().money, 4321);
    EXPECT_EQ(std::ranges::count(Do("texts").AsList(), Value("4321")), 1) << "the garage shows another balance";

    for (const auto& [key, value] : {std::pair{"UserData_money", Value("lots")},
                                     {"UserData_money", Value(-5)},
                                     {"UserData_nowcar", Value("car99")},
                                     {"UserData_money", Value()}}) {
        EXPECT_THROW(Do("pref", key, value), DataError) << key;
    }
    // The refused values must have left the record as it was, and the restart below shows that the
    // accepted one was saved.
    EXPECT_EQ(Do("pref", "UserData_money"), 4321);
    EXPECT_EQ(Player().nowcar.Get(), "car1");
    Restart();
    EXPECT_EQ(Player().money, 4321);
}

TEST_F(PlaytestCommands, APlainLoadSaysWhenItLeavesGameTimeStopped) {
    Player().nowlevel = 2;
    EXPECT_TRUE(Do("load", "ingame").IsNull());
    ASSERT_EQ(Do("drive", 300), Value("won"));
    Step(1);
    // The won level has stopped the clock, so the answer is now the time scale instead of null.
    EXPECT_EQ(Do("load", "ingame"), ParseJson(R"({"timeScale": 0})"));
}

}  // namespace
}  // namespace nextstop
