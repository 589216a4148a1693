/*
 * Drives a bus through the on-screen controls and checks the axes, the wheel angles and the
 * resulting motion. Show puts a panel on the screen and Touch sends finger events to a control
 * found by name, which write the input axes that the bus reads. Fingers are numbered and stay down
 * until an up event, so several controls can be held at once and must be let go before the next
 * panel is tried.
 */
#include "gameplay/bus/BusTest.h"
#include "gameplay/controls/SteeringWheel.h"
#include "gameplay/controls/ZuvUIController.h"

namespace nextstop {
namespace {

class Controls : public BusTest {
protected:
    // Steps the game once after spawning, so the panel has had a frame before it is touched.
    Object& Show(std::string_view json) {
        Object& panel = Spawn(json, &Instantiate("UI/Screen"));
        StepFrames();
        return panel;
    }

    /// At `offset` pixels from the middle of a control.
    void Touch(const char* phase, const char* control, int finger = 0, Vec2 offset = {}) {
        const Vec2 point = Vec2(Ref<Object>(FindObject(control))->transform().Position()) + offset;
        Do("pointer", phase, point.x, point.y, finger);
    }
};

TEST_F(Controls, OneFingerSteersWhileAnotherDrives) {
    PutBus({-100, 0, 0});
    Show(R"({"template": "Driving/ControlsWheel"})");
    Touch("down", "Gas", 0);
    Touch("down", "Wheel", 1, {0, 100});
    StepFrames();
    // From straight above the hub to its right is a quarter turn clockwise, hence the 90 degrees
    // over the wheel's full travel below.
    Touch("move", "Wheel", 1, {100, 0});
    Step(3);
    EXPECT_NEAR(Input::Axis("Horizontal"), 90 / The<SteeringWheel>().m_MaxSteerAngle, 1e-3);
    EXPECT_GT(Speed(), 4);
    EXPECT_GT(Yaw(), 20);

    // Just beyond straight down, so the hand has turned a little more than 180 degrees and the
    // axis stops at 1.
    Touch("move", "Wheel", 1, {-1, -100});
    StepFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    Touch("up", "Wheel", 1);
    // The released wheel springs back within 0.4 seconds, while the other finger still holds the
    // accelerator.
    Step(0.4);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    Touch("down", "Brake", 1);
    Step(2);
    EXPECT_LT(Speed(), 0.01) << "the brake wins over the accelerator";
}

TEST_F(Controls, EveryPanelLetsTheKeysThroughAndLeavesItsAxesAtRest) {
    for (const char* name : {"Arrows", "Wheel", "Tilt"}) {
        SCOPED_TRACE(name);
        // Starts from a phone lying level, so the tilt panel adds no steering of its own to the
        // keys.
        Do("tilt", 0, 0, -1);
        Object& panel = Show(fmt::format(R"({{"template": "Driving/Controls{}"}})", name));
        PutBus({-100, 0, 0});
        Press("Up");
        Hold("Left", 2);
        Release("Up");
        // The panel is on the screen but untouched, and its resting axes must not cancel the
        // pressed keys.
        EXPECT_LT(Yaw(), -15);

        Do("tilt", 0.25, 0, -1);
        Touch("down", "Gas", 0);
        Touch("down", "Handbrake", 1);
        // Of the three panels only some have a Right button, so it is looked up first.
        if (FindObject("Right")) Touch("down", "Right", 2);
        Step(0.5);
        EXPECT_EQ(bus->FrontLeftWheelCollider->brakeTorque, bus->brake);
        // The arrows steer by the Right button and the tilt panel by the 0.25 set above; the drawn
        // wheel was not touched, so its axis stays at 0. Comparing with a std::string compares the
        // text and not the pointers.
        EXPECT_EQ(Input::Axis("Horizontal") > 0, name != std::string("Wheel"));

        // The panel goes while the fingers are still down, so the controls themselves must return
        // their axes to 0; no up event has reached them.
        panel.SetActive(false);
        StepFrames();
        for (const char* axis : {"Horizontal", "Vertical", "Jump"}) EXPECT_EQ(Input::Axis(axis), 0) << axis;
        for (const int finger : {0, 1, 2}) Do("pointer", "up", 0, 0, finger);
    }
}

TEST_F(Controls, ASinglePedalTakesItsDirectionFromASelector) {
    Show(R"({"anchor": "fill", "DirCtrl": {"button": "Pedal", "dButton": "D", "rButton": "R"}, "children": [
        {"name": "Pedal", "size": 80, "Image": {}, "AxisButton": {"axisName": "Drive", "responseSpeed": 100}},
        {"name": "D", "at": [100, 0], "size": 80, "Image": {}, "Button": {"onClick": "DirCtrl.OnUp"}},
        {"name": "R", "at": [200, 0], "size": 80, "Image": {}, "Button": {"onClick": "DirCtrl.OnDown"}},
        {"name": "Gears", "at": [300, 0], "template": "UI/Toggle", "ThrottleCtrl1": {"gears": ".", "Name": "Push"}}]})");
    // Tries reverse first and then forwards, so the second round also shows that the selector can
    // be switched back.
    for (const auto& [key, direction] : {std::pair("DirCtrl.OnDown", -1), {"DirCtrl.OnUp", 1}}) {
        Do("tap", key);
        Touch("down", "Pedal");
        Do("set", "Toggle", "isOn", direction > 0);
        // The throttle takes its sign from the toggle, separately from the pedal, which takes its
        // sign from DirCtrl.
        Do("call", "ThrottleCtrl1", "OnThrottleDown");
        StepFrames(2);
        EXPECT_EQ(Input::Axis("Drive"), direction);
        EXPECT_EQ(Input::Axis("Push"), direction);
        Touch("up", "Pedal");
        StepFrames();
    }
    // The throttle was never let go, so destroying it has to clear its axis.
    DestroyNow(*FindObject("Gears"));
    EXPECT_EQ(Input::Axis("Push"), 0);
}

// A phone on its side gives the tilt axis twice the keys' travel; the wheels still stop at the lock.
TEST_F(Controls, FullTiltTurnsTheWheelsToTheLockAndNoFurther) {
    Show(R"({"template": "Driving/ControlsTilt"})");
    PutBus({-100, 0, 0});
    Do("tilt", 1, 0, 0);
    Step(0.5);
    ASSERT_EQ(Input::Axis("Horizontal"), 2);
    // An axis of 2 must not double the angle: the wheel is held to the bus's own steerAngle.
    EXPECT_FLOAT_EQ(bus->FrontLeftWheelCollider->steerAngle, bus->steerAngle);

    Press("Up");
    // Largest starts from 0, so a wheel short of the lock reads as 0 and just an overshoot shows.
    const float most = Largest([&] { return bus->FrontRightWheelCollider->steerAngle - bus->steerAngle; }, 3);
    EXPECT_LT(most, 0.5f) << "past the lock while driving";
    EXPECT_GT(Yaw(), 20);
}

// The keys, the arrows and the drawn wheel, each held right at its fullest, bring the wheels to the lock and no further
// (tilt, which goes beyond the keys' travel, has its own test above).
TEST_F(Controls, EveryWayOfSteeringStopsAtTheLock) {
    const auto dragWheelPastItsStop = [this] {
        Touch("down", "Wheel", 1, {0, 100});
        // One full turn clockwise in quarters, with a frame between them so that the wheel can
        // follow each step. It runs on past the stop, which must hold instead of wrapping round.
        for (const Vec2& at : {Vec2(100, 0), Vec2(-1, -100), Vec2(-100, 0), Vec2(0, 100)}) {
            StepFrames();
            Touch("move", "Wheel", 1, at);
        }
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Arrows", [this] { Press("Right"); }},
        {"Arrows", [this] { Touch("down", "Right", 1); }},
        {"Wheel", dragWheelPastItsStop},
    };
    for (const auto& [panel, steer] : ways) {
        SCOPED_TRACE(panel);
        Object& controls = Show(fmt::format(R"({{"template": "Driving/Controls{}"}})", panel));
        PutBus({-100, 0, 0});
        steer();
        Step(2);
        EXPECT_NEAR(bus->FrontLeftWheelCollider->steerAngle, bus->steerAngle, 0.01f) << "short of the lock";
        Press("Up");
        const float most = Largest([&] { return bus->FrontRightWheelCollider->steerAngle - bus->steerAngle; }, 2);
        EXPECT_LT(most, 0.5f) << "past the lock while driving";

        // Lets go of whatever any of the ways may have pressed, so one clean-up serves the whole
        // table.
        Release("Up");
        Release("Right");
        for (const int finger : {0, 1, 2}) Do("pointer", "up", 0, 0, finger);
        // The next panel can have controls of the same names, and Touch finds them by name.
        DestroyNow(controls);
        StepFrames();
    }
}

TEST_F(Controls, TouchAxesComeAndGoWithTheirControls) {
    Object& pad = Show(R"({"name": "Pad", "size": 400, "Image": {}, "TouchPad": {},
                           "AccelerometerAxis_Z": {"axisName": "Lean"}})");
    Do("tilt", 0, 0, -1);
    Touch("down", "Pad");
    StepFrames();
    Touch("move", "Pad", 0, {30, 0});
    // A drag of 30 pixels shows up as a peak of 30. The axis reports movement, so it is back at 0
    // while the finger rests.
    EXPECT_NEAR(Largest([] { return Input::Axis("TX", InputAxisLayer::TouchAxes); }, 0.1), 30, 0.01);
    EXPECT_EQ(Input::Axis("TX", InputAxisLayer::TouchAxes), 0);
    EXPECT_EQ(Input::Axis("Lean", InputAxisLayer::TouchAxes), -2);
    pad.SetActive(false);
    // A disabled control takes its axis away altogether instead of leaving it at 0, and does so
    // without another frame.
    EXPECT_FALSE(Input::HasAxis("Lean", InputAxisLayer::TouchAxes));
}

TEST_F(Controls, ABusCanReadItsOwnButtonsAndDrawnWheel) {
    Object& gas = Show(R"({"name": "Gas", "at": [400, 0], "size": 100, "Image": {}, "ZuvOverlayController": {}})");
    PutBus({-100, 0, 0}).gasPedal = gas.Require<ZuvOverlayController>();
    bus->mobileController = bus->steeringWheelControl = bus->demoGUI = true;
    // The bus gets a frame with its own wheel turned on before the wheel's centre is read.
    StepFrames();
    const Vec2 hub = bus->steeringWheelWheelCenter;
    Touch("down", "Gas", 0);
    Do("pointer", "down", hub.x, hub.y + 100, 1);
    StepFrames();
    Do("pointer", "move", hub.x + 100, hub.y, 1);
    Step(2);
    // A quarter turn of this wheel gives half the lock.
    EXPECT_NEAR(bus->FrontLeftWheelCollider->steerAngle, bus->steerAngle / 2, 0.1);
    EXPECT_GT(Yaw(), 10);
    Do("pointer", "up", 0, 0, 1);
    Step(0.5);
    EXPECT_EQ(bus->steeringWheelsteerAngle, 0);
}

TEST_F(Controls, ThePracticeSceneIsDrivenByTouch) {
    Restart("Practice");
    StepFrames();
    // Restart loads another scene with its own bus, so the fixture's reference must point to that
    // one before Position is used.
    bus = The<ZuvCarControllerV2>();
    Touch("down", "Gas");
    Step(3);
    EXPECT_GT(Position().z, 5);
}

}  // namespace
}  // namespace nextstop
