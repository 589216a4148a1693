/*
 * Key, pointer, focus and tilt events are sent to the game, and the tests read back what Input and
 * Screen report. Events take effect when a frame is stepped, so the number of frames or the time
 * between sending and reading is part of what is tested. Axes build up while a key is held,
 * whereas presses and touch phases are reported frame by frame.
 */
#include "platform/input/Input.h"

#include "platform/app/State.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using InputTest = GameTest;

TEST_F(InputTest, AnAxisReadsTheLargerOfItsKeysAndItsOnScreenValue) {
    Input::SetAxis("Vertical", 0.4f);
    Do("key", "s", true);
    // The larger value is the one further from zero. After 0.1 seconds the key's share is still
    // smaller than 0.4; after 0.6 it has reached -1 and wins.
    Step(0.1);
    EXPECT_EQ(Input::Axis("Vertical"), 0.4f) << "a short press on the pedal is a gentle one";
    Step(0.5);
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    // The value set above belongs to another layer, so this one reads 0.
    EXPECT_EQ(Input::Axis("Vertical", InputAxisLayer::TouchAxes), 0);

    // Losing the focus must let go of the key, or the axis would stay at full until the key was
    // pressed again.
    Do("focus", false);
    StepFrames();
    EXPECT_EQ(Input::Axis("Vertical"), 0) << "the key's release will go to another window";
}

TEST_F(InputTest, APressIsReportedInExactlyOneFrameHoweverBrief) {
    // Escape goes down and up before any frame runs and must still be seen. Space is left down, to
    // tell a held button from a fresh press.
    Do("key", "Escape", true);
    Do("key", "Escape", false);
    Do("key", "Space", true);
    StepFrames();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::ButtonDown("Jump"));

    StepFrames();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::ButtonDown("Jump"));
    EXPECT_TRUE(Input::Button("Jump"));
    EXPECT_THROW(Do("key", "Upp", true), DataError);
}

TEST_F(InputTest, AHeldKeysRepeatsAreNoFreshPress) {
    // Held, L would blink the headlights and Escape back out screen after screen.
    for (const char* key : {"L", "Escape"}) {
        Do("key", key, true);
        StepFrames();
        EXPECT_TRUE(Input::KeyDown(key)) << key;
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last flag marks the event as a repeat, as the keyboard sends while a key is
            // held.
            State<Device>().Send(KeyEvent{key, true, true});
            StepFrames();
            EXPECT_FALSE(Input::KeyDown(key)) << key << ", repeat " << repeat;
            EXPECT_TRUE(Input::Key(key)) << key;
        }
        Do("key", key, false);
        StepFrames();
    }
}

TEST_F(InputTest, AnAxisLeavesTheOppositeWayAtOnceWhenItsOtherKeyTakesOver) {
    // From full brake to the gas pedal, or from full gas to the brake, the bus must not ramp back through the first.
    struct Change {
        const char* axis;
        const char* from;
        const char* to;
        float toward;
    };
    for (const auto& [axis, from, to, toward] :
         {Change{"Vertical", "Down", "Up", 1}, Change{"Horizontal", "A", "D", 1}, Change{"Vertical", "Up", "Down", -1},
          Change{"Horizontal", "D", "A", -1}}) {
        Do("key", from, true);
        Step(1);
        // Each change has to start from full deflection, or the jump to the other side would prove
        // little.
        ASSERT_EQ(Input::Axis(axis), -toward) << axis << " on " << from;
        Do("key", from, false);
        Do("key", to, true);
        StepFrames();
        // Multiplying by the direction lets one check serve both ways. From Down to Up the axis
        // goes from -1 to above 0 in a single frame, but to no more than 0.5.
        EXPECT_GT(Input::Axis(axis) * toward, 0) << axis << ", " << from << " to " << to;
        EXPECT_LE(Input::Axis(axis) * toward, 0.5f) << axis << " still rises from rest, " << from << " to " << to;
        Do("key", to, false);
        // The axis gets a second to return to rest before the next change.
        Step(1);
    }
}

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
    const std::pair<const char*, TouchPhase> steps[] = {{"down", TouchPhase::Began},
                                                        {nullptr, TouchPhase::Stationary},
                                                        {"move", TouchPhase::Moved},
                                                        {"up", TouchPhase::Ended}};
    for (const auto& [action, phase] : steps) {
        // A step without an action sends nothing, which makes the touch stationary. The move keeps
        // the same coordinates, so it is the event and not the distance that makes the phase
        // Moved.
        if (action) Do("pointer", action, 10, 20, 3);
        StepFrames();
        // This stops the test before an empty list is indexed.
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Do("pointer", "move", 30, 30);
    StepFrames();
    EXPECT_TRUE(Input::Touches().empty()) << "a hovering mouse is no touch";
}

TEST_F(InputTest, TheScreenTurnsAndKnowsHowItIsHeld) {
    Do("tilt", 0, 1, 0);
    StepFrames();
    EXPECT_EQ(Screen::HeldOrientation(), ScreenOrientation::LandscapeRight);

    Screen::SetOrientation(ScreenOrientation::Portrait);
    // Turning automatic rotation on does not turn the screen by itself: it stays in portrait
    // although the device is held in landscape.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Size(), Vec2(720, 1280));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace nextstop
