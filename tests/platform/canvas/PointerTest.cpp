/*
 * Checks which object a touch reaches, and when a press ends in a click, is let go without one or
 * is refused. Recorder components note the events they get, and a test reads them with Take after
 * each gesture. Touch steps frames after each action, whereas Do("pointer") only sends it, which
 * lets a test put two actions into one frame. Do("tap") looks up a control by name or binding and
 * throws a DataError when it cannot be tapped.
 */
#include "platform/canvas/Pointer.h"

#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/controls/Button.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down the pointer events it gets.
class Recorder : public Component, public PointerHandler {
public:
    static void Describe(Description<Recorder>&) {}

    // Empties the record as it hands it over, so a check sees just the events since the previous
    // one.
    std::string Take() { return std::exchange(events_, {}); }

    void OnPointerDown(const Pointer&) override { events_ += "down "; }
    void OnPointerUp(const Pointer&) override { events_ += "up "; }
    void OnPointerClick(const Pointer&) override { events_ += "click "; }

private:
    std::string events_;
};

class PointerTest : public CanvasTest {
protected:
    // Call it after Show, as the named object must already exist.
    Recorder& Record(std::string_view name) { return Named(name).Add<Recorder>(); }
};

TEST_F(PointerTest, APressGoesUpToItsHandlerAndClicksOnlyWhenReleasedThere) {
    Show(R"({"name": "Key", "children": [{"size": 100, "Image": {}}]},
            {"name": "Other", "at": [-300, 0], "size": 100, "Image": {}})");
    // Key has no image of its own. The touch lands on its child, which spans x 590 to 690, and
    // climbs to the recorder on Key.
    Recorder& key = Record("Key");
    Recorder& other = Record("Other");

    Touch("down", {640, 360});
    Touch("up", {660, 360});
    EXPECT_EQ(key.Take(), "down up click ");

    Touch("down", {640, 360});
    Touch("up", {800, 360});
    // 800 is outside the child. The up still goes to the object that was pressed, but there is no
    // click.
    EXPECT_EQ(key.Take(), "down up ");

    Touch("down", {640, 360});
    Touch("up", {340, 360});
    EXPECT_EQ(key.Take(), "down up ") << "released over another control";
    EXPECT_EQ(other.Take(), "");

    // Sent without a frame between them, so neither may be lost or swallowed by the other.
    Do("pointer", "down", 640, 360);
    Do("pointer", "up", 640, 360);
    StepFrames();
    EXPECT_EQ(key.Take(), "down up click ") << "both within one frame";
}

TEST_F(PointerTest, FingersHoldControlsIndependently) {
    Show(R"({"name": "Wheel", "at": [-300, 0], "size": 100, "Image": {}},
            {"name": "Pedal", "at": [300, 0], "size": 100, "Image": {}})");
    Recorder &wheel = Record("Wheel"), &pedal = Record("Pedal");

    Touch("down", {340, 360}, 0);
    Touch("down", {940, 360}, 1);
    Touch("up", {340, 360}, 0);
    EXPECT_EQ(wheel.Take(), "down up click ");
    EXPECT_EQ(pedal.Take(), "down ");

    Named("Pedal").SetActive(false);
    Touch("up", {940, 360}, 1);
    // One up in all: hiding the pedal and then lifting the finger must not report it twice, and
    // there is no click.
    EXPECT_EQ(pedal.Take(), "up ") << "a hidden pedal must not stay pressed";
}

TEST_F(PointerTest, AnInterruptionLetsGoWithoutClickingAndZeroesTheAxes) {
    // The "load" case changes the scene, and the pedal must survive that to be checked afterwards.
    Show(R"({"name": "Pedal", "size": 100, "Image": {}})").KeepAcrossScenes();
    Recorder& pedal = Record("Pedal");
    const std::vector<std::pair<const char*, Value>> interruptions{
        {"focus", false}, {"pause", true}, {"load", "ThemeGallery"}};

    for (const auto& [command, argument] : interruptions) {
        SCOPED_TRACE(command);
        Touch("down", {640, 360});
        Input::SetAxis("Vertical", 1);
        Do(command, argument);
        StepFrames(3);
        EXPECT_EQ(pedal.Take(), "down up ");
        EXPECT_EQ(Input::Axis("Vertical"), 0);

        Do("pause", false);
        Touch("up", {640, 360});
        StepFrames();
        // The interruption already ended the press, so lifting the finger later is not an event.
        EXPECT_EQ(pedal.Take(), "");
    }
}

TEST_F(PointerTest, WhatCoversAButtonDecidesWhetherATapReachesIt) {
    // The cover comes after the button and so lies over it. An invisible image still blocks, while
    // plain text does not. The first mask starts at x 100 and cuts its wide child off before the
    // centre. The round one is centred 127 away with a radius of 100, so only its square corner
    // would reach. The bar is turned upright and spans y -50 to 250, across the centre.
    const std::pair<const char*, bool> covers[] = {
        {R"({"size": 200, "Image": {"color": "#00000000"}})", false},
        {R"({"size": 200, "Image": {"raycastTarget": false}})", true},
        {R"({"size": 200, "Text": {"text": "words"}})", true},
        {R"({"size": 200, "Image": {}, "CanvasGroup": {"blocksRaycasts": false}})", true},
        {R"({"size": 200, "Image": {}, "scale": [1, 0, 1]})", true},
        {R"({"size": 200, "Image": {}, "Canvas": {"overrideSorting": true, "sortOrder": -1}})", true},
        {R"({"at": [200, 0], "size": 200, "Mask": {}, "children": [{"size": 900, "Image": {}}]})", true},
        {R"({"at": [90, 90], "size": 200, "Mask": {"cornerRadius": 100}, "Image": {}})", true},
        {R"({"at": [0, 100], "size": [300, 20], "angles": [0, 0, 90], "Image": {}})", false},
    };
    for (const auto& [cover, reaches] : covers) {
        Object& screen = Show(fmt::format(R"({{"template": "UI/Button"}}, {})", cover));
        bool clicked = false;
        The<Button>().onClick.Listen(screen, [&] { clicked = true; });
        Touch("down", {640, 360});
        Touch("up", {640, 360});
        EXPECT_EQ(clicked, reaches) << cover;
        // The<Button>() takes no name, so the last case's button must not linger.
        DestroyNow(screen);
    }
}

TEST_F(PointerTest, OnlyACanvasMeantForItIsTouchedWhilePaused) {
    Object& screen = Show(R"({"name": "Close", "size": 100, "Image": {}})");
    Recorder& close = Record("Close");
    Do("pause", true);
    StepFrames(2);
    // While paused, the tap has to fail with an error, not pass silently.
    EXPECT_THROW(Do("tap", "Close"), DataError);

    // The flag belongs to the screen's canvas, not to the control itself.
    SetField(*screen.Get("Canvas"), "worksWhilePaused", true);
    Do("tap", "Close");
    EXPECT_EQ(close.Take(), "down up click ");
}

TEST_F(PointerTest, TapFindsAControlByItsBindingAndSaysWhatCoversIt) {
    Show(
        R"({"template": "UI/Button", "Button": {"onClick": {"call": "Object.SetActive", "on": "Dimmer", "args": [true]}}},
            {"template": "UI/Dimmer", "active": false})");
    EXPECT_FALSE(IsOverInterface({10, 10}));
    // The button is found by the method it calls. This tap shows the dimmer, which then covers the
    // screen's corner and the button, so the same tap fails the second time and names the cover.
    Do("tap", "Object.SetActive");
    EXPECT_TRUE(IsOverInterface({10, 10}));
    EXPECT_THAT([&] { Do("tap", "Object.SetActive"); },
                ThrowsMessage<DataError>(HasSubstr("covered by Object/Dimmer")));
    EXPECT_THAT([&] { Do("tap", "Object.Destroy"); }, ThrowsMessage<DataError>(HasSubstr("no control")));
}

}  // namespace
}  // namespace nextstop
