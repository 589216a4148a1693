/*
 * Checks that game time stays at 0 while a freezer holds it, and that one manager survives scene
 * loads and rivals.
 */
#include "core/time/TimeManager.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using GameTime = GameTest;

TEST_F(GameTime, StandsUntilEveryHolderHasLetGoOrIsGone) {
    TimeManager::UnFreezeTime(nullptr);
    EXPECT_FALSE(TimeManager::UnSafeInstance());

    Object& polite = Spawn(R"({"TimeFreezer": {"alwaysFreeze": true, "alwaysUnFreeze": true}})");
    Object& forgetful = Spawn(R"({"TimeFreezer": {"alwaysFreeze": true}})");
    // Set while time is held, so it is only remembered; it takes effect once the last holder goes.
    TimeManager::SetScale(0.5f);
    polite.SetActive(false);
    forgetful.SetActive(false);
    StepFrames(3);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());

    // This one does not let go when switched off, so only its destruction frees time.
    DestroyNow(forgetful);
    StepFrames(2);
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_EQ(CountLogged("Fix TimeSale :0.5"), 1);
}

TEST_F(GameTime, TheFirstManagerOutlivesScenesAndRivals) {
    const Ref<TimeManager> first = TimeManager::Instance();
    const Ref<Object> rival = Spawn(R"({"TimeManager": {}})");
    StepFrames();
    EXPECT_FALSE(rival);

    Do("load", "Empty");
    // "eMPt" matches the scene name Empty as a part, ignoring case.
    Spawn(R"({"TimeFreezer": {"freezeTimeSceneKeywords": ["garage", "eMPt"]}})");
    EXPECT_EQ(first->lockTimeFreezeItemsCount(), 1);
}

}  // namespace
}  // namespace nextstop
