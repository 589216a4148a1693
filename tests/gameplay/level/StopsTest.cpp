/*
 * Puts a bus in or near a bay, steps game time and reads back the bay's hold, the boarding and the
 * count of stops served. A hold takes two seconds at rest clear of the lines; boarding then keeps
 * the controls and the clock for about four more. The step lengths fall just short of or just past
 * these limits, so they must change along with the durations in the game. The station test builds
 * its own objects and loads no level.
 */
#include "LevelTest.h"
#include "gameplay/stops/BusParkMission.h"
#include "gameplay/stops/DancePeople.h"
#include "gameplay/stops/ParkArea.h"

namespace nextstop {
namespace {

// The middle of the course's first bay.
constexpr float kBayX = 2.7f, kBayZ = 60;

TEST_F(LevelTest, ABayCountsOnlyABusThatStandsClearOfItsLines) {
    Play();
    ParkArea& bay = The<ParkArea>();
    PutBus(kBayX, kBayZ);
    Step(1.8);
    EXPECT_NEAR(bay.bar->bar->fillAmount, 0.9f, 0.03f);
    EXPECT_TRUE(Shows("STOP AND WAIT"));

    // Play's default car1 has 1.35 of room to each side and 6.2 ahead and behind, so 1.5 and 6.5
    // each put it just across one line. The 2.5 seconds would be enough for a whole hold.
    for (const Vec2& overALine : {Vec2(-1.5f, 0), Vec2(1.5f, 0), Vec2(0, 6.5f), Vec2(0, -6.5f)}) {
        PutBus(kBayX + overALine.x, kBayZ + overALine.y);
        Step(2.5);
        EXPECT_EQ(bay.time, 0);
        EXPECT_TRUE(Shows("PARK INSIDE THE LINES"));
    }

    PutBus(kBayX, kBayZ - 4);
    // The speed is set again before each frame, so that nothing which slows the bus can bring it
    // to rest.
    for (int frame = 0; frame < 180; ++frame) {
        bus().Body().velocity.z = 2;
        StepFrames();
    }
    EXPECT_EQ(bay.progress, 0.5f) << "rolling";

    PutBus(kBayX, 20);
    Step(0.1);
    EXPECT_FALSE(Find<ParkInfo>());
    EXPECT_NEAR(bay.time, 1, 0.05f) << "leaving without touching a line keeps the time";
}

TEST_F(LevelTest, TheHoldWaitsWhileThePauseIsOpen) {
    Play();
    ParkArea& bay = The<ParkArea>();
    PutBus(kBayX, kBayZ);
    Step(1);
    rule().ShowPause();
    const float held = bay.time;
    Step(3);
    EXPECT_EQ(bay.time, held);
    EXPECT_FALSE(bay.succeed);

    // About one second was held before the pause. Another 1.2 passes the two needed, but 1.2 alone
    // would not, so success shows that the hold went on from where it was.
    rule().HidePause();
    Step(1.2);
    EXPECT_TRUE(bay.succeed);
}

using StationTest = GameTest;

TEST_F(StationTest, ItsDoorsOutliveTheirParentAndOpenForWhateverEnters) {
    // The braces here are single because the text goes in as an argument; those in the format
    // string itself must be doubled.
    const char* leaf = R"("scale": 0, "UITween": {"tweenType": "uiScale", "showTime": 0.1, "showTargetScale": 1})";
    const Object& station = Spawn(fmt::format(R"({{"children": [{{"name": "Stop", "children": [
        {{"name": "Doors", "BoxCollider": {{"isTrigger": true}}, "StationDoor": {{"doors": ["Left", "Right"]}},
          "children": [{{"name": "Left", {0}}}, {{"name": "Right", {0}}}]}}]}}]}})",
                                              leaf));
    // The doors hang under Stop, so they last only if they have left it before it is destroyed.
    Destroy(station.Child("Stop"));
    Step(0.5);
    const Object* doors = station.Child("Doors");
    ASSERT_TRUE(doors);
    for (const Object* door : doors->Children()) EXPECT_EQ(door->transform().LocalScale().x, 0);

    Spawn(R"({"BoxCollider": {}, "RigidBody": {"useGravity": false}})");
    Step(0.5);
    for (const Object* door : doors->Children()) EXPECT_EQ(door->transform().LocalScale().x, 1);
}

TEST_F(LevelTest, ABayThatHasLostItsTargetWaits) {
    Play();
    // The count is set by hand with no bus in the bay, and three seconds would outlast a hold.
    The<ParkArea>().center->hitCount = 1;
    Step(3);
    EXPECT_FALSE(The<ParkArea>().succeed);
}

TEST_F(LevelTest, BoardingHoldsTheClockAndTheButtonsForFourSeconds) {
    Play();
    DancePeople& passenger = The<DancePeople>();
    const Ref<ParkArea> bay = The<ParkArea>();
    PutBus(kBayX, kBayZ);
    ASSERT_TRUE(game().StepUntil([] { return rule().isPlayAni; }, 2.2));
    const float left = rule().time;

    // Boarding is still on at 3.4 + 0.4 = 3.8 seconds and over at 4.2, which puts its end on
    // either side of four.
    Step(3.4);
    rule().ShowPause();
    rule().CameraNextChange();
    EXPECT_EQ(camera(), "Camera2");
    EXPECT_EQ(passenger.people->CurrentState(), "WalkSad");
    Step(0.4);
    EXPECT_LT(
        glm::distance(passenger.transform().Position(), bus().object().Child("ParkCube/Door")->transform().Position()),
        0.1f);
    EXPECT_EQ(rule().time, left);
    EXPECT_FALSE(bus().canControl);

    Step(0.4);
    EXPECT_TRUE(bus().canControl);
    EXPECT_EQ(camera(), "Camera1");
    EXPECT_FALSE(passenger.people->object().IsActive());
    EXPECT_FALSE(bay->object().IsActive());
    Step(5);
    EXPECT_EQ(ui().goodText->text, "1/3");
}

TEST_F(LevelTest, AStopWithNobodyReleasesTheBusAtOnce) {
    Play();
    The<BusParkMission>().list.clear();
    PutBus(kBayX, kBayZ);
    Step(2.2);
    EXPECT_TRUE(bus().canControl);
    Step(3);
    EXPECT_EQ(ui().goodText->text, "1/3");
    EXPECT_EQ(camera(), "Camera1") << "the boarding view, which comes under a fade, must not arrive late and stay";
}

}  // namespace
}  // namespace nextstop
