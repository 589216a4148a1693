/*
 * Checks the gearbox as a plain object: Build divides the top speed into a table of gear speeds,
 * Choose reads that table to decide on changes, and BeginChange and EndChange carry one out.
 * Choose returns the gears to change to, in order, so the cases can compare whole lists without
 * any time passing.
 */
#include <gmock/gmock.h>

#include "gameplay/bus/parts/BusGearbox.h"

namespace nextstop {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

BusGearbox Built(float maxspeed = 180) {
    BusGearbox gearbox;
    gearbox.Build(maxspeed);
    return gearbox;
}

TEST(BusGearbox, EachGearStartsAtItsShareOfTopSpeedAndHigherOnesPullAQuarter) {
    BusGearbox gearbox = Built();
    // Top speed over the number of gears is the step: 180 / 6 = 30.
    EXPECT_THAT(gearbox.gearSpeed, ElementsAre(0, 30, 60, 90, 120, 150));
    EXPECT_EQ(gearbox.Share(0), 1);
    EXPECT_EQ(gearbox.Share(180), 0);
    gearbox.currentGear = 4;
    EXPECT_EQ(gearbox.Share(0), 0.25f);
    EXPECT_EQ(gearbox.Share(400), 0) << "past top speed the curve keeps its last value";

    // Rebuilding also drops the gear from 4 to the first, and the last gear now starts at 90 / 6 *
    // 5 = 75.
    EXPECT_TRUE(gearbox.Build(90));
    EXPECT_EQ(gearbox.currentGear, 0);
    EXPECT_EQ(gearbox.gearSpeed.back(), 75);
}

TEST(BusGearbox, AMisfitTableIsRebuiltAndTheGearKeptInRange) {
    BusGearbox gearbox = Built();
    // Three gears no longer match the table of six, so Prepare builds a new one with steps of 90 /
    // 3 = 30 and starts again in the first gear.
    gearbox.totalGears = 3;
    gearbox.currentGear = 5;
    EXPECT_TRUE(gearbox.Misfits());
    EXPECT_TRUE(gearbox.Prepare(90));
    EXPECT_THAT(gearbox.gearSpeed, ElementsAre(0, 30, 60));
    EXPECT_EQ(gearbox.currentGear, 0);

    gearbox.currentGear = 7;
    EXPECT_TRUE(gearbox.Prepare(90));
    EXPECT_EQ(gearbox.currentGear, 2) << "a table that fits is kept, and the gear clamped";
}

// Going up needs a speed strictly above the next gear's start, 30 for the second. Going down picks
// the gear the speed falls in: 70 lies between 60 and 90, so gear 2. In manual, both buttons at
// once each count from the current gear 2, giving 3 and then 1.
TEST(BusGearbox, ChoosesItsChanges) {
    struct Case {
        const char* what;
        bool automatic;
        int gear;
        bool changing;
        BusGearbox::Reading reading;
        std::vector<int> changes;
    };
    constexpr float idle = 1000;
    const Case cases[] = {
        {"up past the next gear's speed", true, 0, false, {.speed = 31, .engineRpm = 3000, .idleRpm = idle}, {1}},
        {"not at its speed", true, 0, false, {.speed = 30, .engineRpm = 3000, .idleRpm = idle}, {}},
        {"not while rolling back", true, 0, false, {.speed = 31, .idleRpm = idle, .rearLeftRpm = -1}, {}},
        {"not during a change", true, 0, true, {.speed = 31, .engineRpm = 3000, .idleRpm = idle}, {}},
        {"not past the top", true, 5, false, {.speed = 400, .engineRpm = 3000, .idleRpm = idle}, {}},
        {"down to the highest the speed allows",
         true,
         3,
         false,
         {.speed = 70, .engineRpm = 1400, .idleRpm = idle},
         {2}},
        {"down to the first at rest", true, 4, false, {.speed = 0, .engineRpm = 1000, .idleRpm = idle}, {0}},
        {"not down during a change", true, 3, true, {.speed = 70, .engineRpm = 1400, .idleRpm = idle}, {}},
        {"not down while the engine pulls", true, 3, false, {.speed = 70, .engineRpm = 1500, .idleRpm = idle}, {}},
        {"manual: up on the button", false, 2, false, {.speed = 0, .shiftUp = true}, {3}},
        {"manual: never by speed", false, 0, false, {.speed = 100, .engineRpm = 6000}, {}},
        {"manual: down overtakes a change", false, 2, true, {.shiftUp = true, .shiftDown = true}, {1}},
        {"manual: both at once", false, 2, false, {.shiftUp = true, .shiftDown = true}, {3, 1}},
        {"manual: nothing below the first", false, 0, false, {.shiftDown = true}, {}},
    };
    for (const Case& c : cases) {
        BusGearbox gearbox = Built();
        gearbox.automaticGear = c.automatic;
        gearbox.currentGear = c.gear;
        gearbox.changingGear = c.changing;
        EXPECT_THAT(gearbox.Choose(c.reading), ElementsAreArray(c.changes)) << c.what;
    }
}

TEST(BusGearbox, AChangeHoldsUntilItEnds) {
    BusGearbox gearbox = Built();
    gearbox.BeginChange();
    EXPECT_TRUE(gearbox.changingGear);
    // The old gear stays in force while the change runs; EndChange sets the new one and clears the
    // flag together.
    EXPECT_EQ(gearbox.currentGear, 0);
    gearbox.EndChange(2);
    EXPECT_FALSE(gearbox.changingGear);
    EXPECT_EQ(gearbox.currentGear, 2);
}

}  // namespace
}  // namespace nextstop
