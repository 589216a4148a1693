/*
 * Drives buttons, toggles, sliders, input fields and scroll views through simulated touches, keys
 * and wheel turns, then checks their values and events. A test builds its screen with Show,
 * attaches listeners, sends input and reads the outcome once frames have been stepped. Listeners
 * go on after Show, so a control's starting state is not counted as a change. The scrolling tests
 * read the content's position through Scrolled.
 */
#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Toggle.h"

namespace nextstop {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    /// A view 300 high over 1000 of content, with a button in its middle.
    ScrollView& ShowList() {
        // The view covers x 440 to 840 and y 210 to 510. The button is as tall as the view and
        // comes first, so at rest it lies under the screen's centre.
        Show(R"({"template": "UI/ScrollView", "size": [400, 300], "/Viewport/Content": {"children": [
                    {"template": "UI/Button", "size": 300}, {"size": 690}]}})");
        StepFrames();
        return The<ScrollView>();
    }

    // How far the content has moved up: 0 at the top of the list, 1000 - 300 = 700 at the end of
    // ShowList's, and negative when pulled past the top.
    static float Scrolled() { return Named("Content").transform().AnchoredPosition().y; }
};

TEST_F(ControlsTest, AButtonIsDeadWhileItOrAGroupAboveItIsNotInteractable) {
    Object& screen = Show(R"({"CanvasGroup": {}, "children": [{"template": "UI/Button"}]})");
    int clicks = 0;
    The<Button>().onClick.Listen(screen, [&] { ++clicks; });
    // One flag is off at a time and is restored before the next, so the button's own flag and the
    // group's must each stop the tap alone.
    for (bool* interactable : {&The<Button>().interactable, &The<CanvasGroup>().interactable}) {
        *interactable = false;
        Do("tap", "Button");
        *interactable = true;
    }
    EXPECT_EQ(clicks, 0);
    Do("tap", "Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    Object& screen = Show(R"({"name": "Group", "ToggleGroup": {}, "children": [
        {"template": "UI/Toggle", "name": "A", "at": [-100, 0], "Toggle": {"isOn": true, "group": ".."}},
        {"template": "UI/Toggle", "name": "B", "at": [100, 0], "Toggle": {"group": ".."}}]})");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B"}) {
        Named(name).Require<Toggle>().onValueChanged.Listen(
            screen, [&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); });
    }
    Do("tap", "B");
    Do("tap", "B");
    // The first tap turns A off before B reports on. The second finds B already on and must change
    // nothing.
    EXPECT_THAT(changes, ElementsAre("A false", "B true"));
    EXPECT_TRUE(FindObject("A/Off") && FindObject("B/On"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(
        R"({"template": "UI/Slider", "size": [452, 64], "Slider": {"value": 7, "maxValue": 10, "wholeNumbers": true}})");
    Slider& slider = The<Slider>();
    EXPECT_EQ(slider.GetValue(), 7);

    Touch("down", {525, 360});
    // The knob travels 400 pixels, from 440 to 840, so a unit is 40. (525 - 440) / 40 = 2.125
    // rounds to 2, which puts the knob at 440 + 80 = 520.
    EXPECT_EQ(slider.GetValue(), 2);
    EXPECT_FLOAT_EQ(Named("Knob").transform().Position().x, 520);
    // The finger is now off the slider both ways, yet still holds it, and the value stops at the
    // maximum.
    Touch("move", {1200, 100});
    EXPECT_EQ(slider.GetValue(), 10);
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAtItsCaret) {
    Object& screen = Show(R"({"template": "UI/InputField", "InputField": {"characterLimit": 5}})");
    std::vector<std::string> ended;
    The<InputField>().onEndEdit.Listen(screen, [&](std::string text) { ended.push_back(text); });

    Do("type", "unheard");
    Do("tap", "InputField");
    // Six characters meet a limit of five, leaving "cafés". Left puts the caret before the s,
    // Backspace takes the two-byte é whole, and the € goes in there.
    Do("type", "caféss");
    for (const char* key : {"Left", "Backspace"}) Do("key", key, true);
    Do("type", "€");
    Touch("down", {10, 10});
    Do("type", "unheard");
    StepFrames();
    EXPECT_THAT(ended, ElementsAre("caf€s"));
    EXPECT_EQ(Do("texts"), Value(Value::List{"caf€s"}));
}

TEST_F(ControlsTest, ADragScrollsTheListAndTakesThePressFromItsButton) {
    ScrollView& view = ShowList();
    int clicks = 0;
    The<Button>().onClick.Listen(view, [&] { ++clicks; });

    Drag({640, 300}, {640, 304});
    Touch("up", {640, 304});
    EXPECT_EQ(clicks, 1) << "a shaky finger still taps";
    EXPECT_EQ(Scrolled(), 0);

    Drag({640, 300}, {640, 420}, 6);
    // The whole 120 pixels count, including those moved before the press became a drag.
    EXPECT_NEAR(Scrolled(), 120, 0.1);
    Touch("up", {640, 420});
    Step(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Scrolled(), 300) << "it was flung";
    EXPECT_EQ(view.velocity, Vec2(0));
    EXPECT_FLOAT_EQ(view.verticalScrollbar->size, 0.3f);
    // The scrollbar runs from 1 at the top of the list to 0 at its end.
    EXPECT_NEAR(view.verticalScrollbar->GetValue(), 1 - Scrolled() / 700, 1e-4);

    view.velocity = {0, -500};
    Touch("down", {640, 300});
    EXPECT_EQ(view.velocity, Vec2(0)) << "a finger catches it";
}

// However fast the finger, a fling glides a few views' worth, not the whole of a long list.
TEST_F(ControlsTest, AFastFlingGlidesAFewViewsFarAtMost) {
    Show(R"({"template": "UI/ScrollView", "size": [400, 300], "/Viewport/Content": {"children": [{"size": 9000}]}})");
    StepFrames();
    Drag({640, 230}, {640, 500}, 2);
    Touch("up", {640, 500});
    Step(5);
    EXPECT_GT(Scrolled(), 2 * 300);
    EXPECT_LT(Scrolled(), 5 * 300);
}

TEST_F(ControlsTest, AListSpringsBackFromItsEndAndFollowsItsScrollbarAndTheWheel) {
    ScrollView& view = ShowList();
    Drag({640, 480}, {640, 280});
    // A pull of 200 pixels past the top moves the content by only part of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    Touch("up", {640, 280});
    Step(1);
    EXPECT_EQ(Scrolled(), 0);

    // x 834 is on the scrollbar, just inside the view's right edge at 840. The finger ends below
    // the view, so the bar must stop at its end.
    Drag({834, 480}, {834, 100});
    Touch("up", {640, 360});
    EXPECT_FLOAT_EQ(Scrolled(), 700);
    EXPECT_EQ(view.NormalizedPosition().y, 0);

    Do("wheel", 2);
    StepFrames();
    // Two notches bring the list back 700 - 580 = 120 pixels, 60 for each.
    EXPECT_FLOAT_EQ(Scrolled(), 580);
}

}  // namespace
}  // namespace nextstop
