/*
 * Tests the smaller controls: sprite and start animations, press feedback, pop-ups, the drop-down,
 * scrolling lists, the text console and pages. Widgets keeps one screen as the parent of what a
 * test builds and one finger that Drag and Touch move, a frame for each event. OnScreen also runs
 * a frame, so a test that counts time must allow for it. Because the fixture fails on unclaimed
 * errors, a component that merely has to cope with odd settings needs no check of its own.
 */
#include "core/time/TimeManager.h"
#include "support/GameTest.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/PressFeedback.h"
#include "ui/motion/PopUps.h"
#include "ui/motion/UiAnimation.h"
#include "ui/scroll/PageSelect.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"

namespace nextstop {
namespace {

class Widgets : public GameTest {
protected:
    Object& OnScreen(std::string_view json) {
        Object& object = Spawn(json, &screen);
        StepFrames();
        return object;
    }
    /// From the middle of the screen, `step` pixels a frame; the finger stays down.
    void Drag(Vec2 step, int frames) {
        // The finger is left down, so that a test can go on holding; Touch("up") ends the drag. A
        // step of zero is simply a long press.
        finger = {640, 360};
        Touch("down");
        while (frames-- > 0) {
            finger += step;
            Touch("move");
        }
    }
    void Touch(const char* phase) {
        Do("pointer", phase, finger.x, finger.y, 0);
        StepFrames();
    }

    // The base class has started the game by the time this member is set, so Spawn has a world to
    // put the screen in.
    Object& screen = Spawn(R"({"template": "UI/Screen"})");
    Vec2 finger;
};

TEST_F(Widgets, SpritesPlayTheirPassesEvenWhileFrozenAndNoneIsNoFault) {
    auto& movie =
        OnScreen(R"({"Image": {}, "UiAnimation": {"lSprites": ["UI/Dot", "UI/DotLit"], "loop": 2, "aotoPlay": false}})")
            .Require<UiAnimation>();
    // It has no sprites at all and is there only to show that this logs no error.
    OnScreen(R"({"Image": {}, "UiAnimation": {}})");
    TimeManager::SetScale(0);
    int passes = 0, finishes = 0;
    movie.RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { ++passes; }));
    movie.PlayOnce([&] { ++finishes; }, true);
    Step(2);
    // 31 means three passes and one finish: `loop` counts the repeats after the first pass, so 2
    // gives three. Game time stands still here, so the animation cannot depend on it.
    EXPECT_EQ(passes * 10 + finishes, 31);
    EXPECT_EQ(movie.object().Require<Image>().sprite->name, "UI/DotLit");
}

TEST_F(Widgets, StartAnimationsShowTheirValues) {
    Object& label = OnScreen(R"({"Text": {}, "TextAnimation": {"item": ".", "tipInfo": "äöü", "endValue": 3},
        "ColorAniamtion": {"item": ".", "delay": 5, "colorGradient": [[0, "#ff0000"], [1, "#000000"]]},
        "ScaleAnimation": {"item": ".", "startValue": 1, "endValue": 2, "loopType": "Yoyo"}})");
    // OnScreen has already run one frame, which is taken off to reach 1.7 seconds.
    Step(1.7 - playtest::Driver::kFrame);
    // Two of the three letters show. Each takes two bytes in UTF-8, so a count in bytes would cut
    // the text elsewhere.
    EXPECT_EQ(label.Require<Text>().text, "äö");
    // The delay of 5 seconds is not over, yet the first colour of the gradient already applies.
    EXPECT_EQ(label.Require<Text>().color, (Color{1, 0, 0, 1}));
    // The yoyo has gone up to 2 in the first second and is 0.7 on its way back: 2 - 0.7 = 1.3.
    EXPECT_NEAR(label.transform().LocalScale().x, 1.3, 1e-3);
}

TEST_F(Widgets, APressedToggleGrowsAndItsPicturesFollow) {
    Object& toggle = OnScreen(
        R"({"size": 100, "Image": {}, "Toggle": {}, "ButtonScaleTween": {}, "ONOFF": {"on": "On", "off": "Off"},
        "ButtonSoundOnClick": {"click": "ui/click"}, "children": [{"name": "On", "Image": {}}, {"name": "Off", "Image": {}}]})");
    // Thirty frames without movement, long enough for the button to grow to its full 1.1.
    Drag({}, 30);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.1f);
    Touch("up");
    Step(0.5);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1);
    EXPECT_TRUE(toggle.Require<ONOFF>().on->IsEnabled() && !toggle.Require<ONOFF>().off->IsEnabled());
}

TEST_F(Widgets, PopUpsLeaveThingsAsTheyFoundThem) {
    Object& root = OnScreen(R"({"GetRewardAnim": {"targetText": "A"}, "UnlockAnimate": {"list": ["A", "B"]},
                                "children": [{"name": "A", "at": [0, 5]}, {"name": "B", "scale": 2}]})");
    root.Require<GetRewardAnim>().PlayAnim();
    // The second shake starts two frames after the first, while the parts may be off their own
    // size. If it took that size as the one to return to, B would not end at 2.
    for (int shakes = 0; shakes < 2; ++shakes) {
        root.Require<UnlockAnimate>().shake();
        StepFrames(2);
    }
    Step(1.6);
    // The last child is the copy that PlayAnim added. It has risen 40 from the 5 at which A
    // stands, and half a second later it is gone, leaving the two children of the start.
    EXPECT_FLOAT_EQ(root.Children().back()->transform().LocalPosition().y, 45);
    EXPECT_EQ(root.Child("B")->transform().LocalScale(), Vec3(2));
    Step(0.5);
    EXPECT_EQ(root.Children().size(), 2u);
}

TEST_F(Widgets, AnUnlockPopWaitsWhileGameTimeIsFrozenAndARewardRisesThroughIt) {
    Object& root = OnScreen(R"({"GetRewardAnim": {"targetText": "A"}, "UnlockAnimate": {"list": ["A", "B"]},
                                "children": [{"name": "A", "at": [0, 5]}, {"name": "B", "scale": 2}]})");
    const Transform& part = root.Child("B")->transform();
    TimeManager::FreezeTime(&root);
    StepFrames(2);
    root.Require<UnlockAnimate>().shake();
    root.Require<GetRewardAnim>().PlayAnim();
    Step(1);
    // The shake was asked for while time is frozen, so B has not moved from its size. The reward,
    // started at 5, must be past 25 by then.
    EXPECT_EQ(part.LocalScale(), Vec3(2));
    EXPECT_GT(root.Children().back()->transform().LocalPosition().y, 25) << "the reward rises on real time";

    TimeManager::UnFreezeTime(&root);
    // It starts at the resting size, so only a real dip can lower it. The 60 frames must show the
    // dip and also end with both parts back at their own sizes, 2 and 1.
    float smallest = 2;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames();
        smallest = std::min(smallest, part.LocalScale().x);
    }
    EXPECT_LT(smallest, 1.5f) << "it never popped once time ran again";
    EXPECT_EQ(part.LocalScale(), Vec3(2));
    EXPECT_EQ(root.Child("A")->transform().LocalScale(), Vec3(1));
}

TEST_F(Widgets, ADropDownUnfoldsOverEverythingAndReportsOnlyChanges) {
    Object& holder = OnScreen(R"({"children": [{"template": "UI/DropDown", "at": [0, 200]}]})");
    // This picture is added after the drop-down and lies over the middle of the screen. The
    // unfolded list has to come above it for the taps to arrive.
    OnScreen(R"({"size": [400, 300], "Image": {}})");
    auto& selector = *holder.GetInChildren<DropDownItem>();
    std::string changes;
    selector.ValueChangeEvent.Listen(holder, [&](DropDownItem& changed) { changes += "[" + changed.GetValue() + "]"; });
    selector.Init({"A", "B", "C"}, "B");

    // B is already chosen, so picking it reports nothing; picking C adds "[C]".
    for (const char* choice : {"List/B", "List/C"}) {
        Do("tap", "DropDownItem.ToggleFold");
        Step(0.6);
        Do("tap", choice);
        Step(0.6);
    }
    // Folded again, the menu is back under its own object.
    EXPECT_EQ(selector.menuRoot().Parent(), &selector.object());
    EXPECT_EQ(selector.itemButtonRoot->transform().Size(), Vec2(320, 256));

    auto& bare = OnScreen(R"({"template": "UI/DropDown", "DropDownItem": {"_menuRoot": null, "foldArrowRotation": 0}})")
                     .Require<DropDownItem>();
    bare.Init(Ease::InSine);
    // The second call comes while the first movement has barely begun. This drop-down has no menu
    // root either, and it must survive both.
    for (const bool fold : {false, true}) bare.ToggleFold(fold);
    Step(1);
    EXPECT_EQ(bare.object().Parent(), &screen);
    EXPECT_EQ(bare.foldArrowFlag->transform().Angles(), Vec3(0));

    selector.Init(DropDownItem::Choices{"A"}, "Z");
    // "Z" is not among the choices, so the value becomes empty. That counts as a change and adds
    // "[]".
    EXPECT_EQ(changes, "[C][]");
    ExpectError("DropDown didn't have a selection of Value(Z)");
    Ease ease{};
    // The empty value names no Ease, so the lookup returns false and logs an error.
    EXPECT_FALSE(selector.TryGetEnumValue(ease));
    ExpectError("Parse Value() to  EnumType(Ease)");
}

TEST_F(Widgets, APullPastTheEndAsksOnceForMore) {
    auto& watch = OnScreen(R"({"template": "UI/ScrollView", "ScrollRectAdjust": {"scrollRect": "."},
                               "/Viewport/Content": {"children": [{"size": 330}]}})")
                      .Require<ScrollRectAdjust>();
    int requests = 0;
    watch.requestMoreContensEvent.Listen(watch, [&] { ++requests; });
    // The expected number is a running total. The first pull goes away from the end and asks for
    // nothing; the other two ask once each, although the finger stays down for 2 seconds after
    // moving 150 pixels.
    for (const auto& [direction, expected] : {std::pair(-1, 0), {1, 1}, {1, 2}}) {
        Drag({0, 10 * direction}, 15);
        Step(2);
        Touch("up");
        Step(1);
        EXPECT_EQ(requests, expected);
    }
}

TEST_F(Widgets, ListArithmetic) {
    // Four elements take 4 * 100 + 3 * 10 + 20 = 450, which fits in 500; five would take 560.
    EXPECT_EQ(ScrollLayout::GetMaxElementCount(500, 100, 10, 20), 4);
    EXPECT_EQ(ScrollLayout::GetMinLayoutSize(4, 100, 10, 20), 450);
    for (const auto& [index, position] : {std::pair(0, 0.0f), {5, 0.6f}, {9, 1.0f}}) {
        EXPECT_FLOAT_EQ(ScrollLayout::CacualteNormalizedPosition(index, 10, 2), position);
    }
    auto& tooNarrow = OnScreen(R"({"size": 50, "GridLayout": {}})").Require<GridLayout>();
    // The grid is narrower than one cell but must still count one column: three rows of 100 make
    // 300.
    EXPECT_EQ(ScrollLayout::GetMinLayoutSize(3, Vec2(100), tooNarrow, 1, 0), 300);
}

TEST_F(Widgets, TheConsoleWrapsWholeCharactersAndItsBarJumpsToTheFinger) {
    auto& console = OnScreen(R"({"template": "UI/LogConsole", "at": [-220, 0]})").Require<ScrollableText>();
    Do("tap", "ExpandScrollArea");
    SetField(console, "widthCharLimit", 2);
    console.Append("äöü  \n\nx", {1, 0, 0, 1});
    // With a limit of two characters, the first line breaks after "äö" and its rest is indented.
    // The trailing spaces and the empty line are dropped, and each piece gets its own colour tags.
    EXPECT_EQ(console.textCompoment->text,
              "\n<color=#FF0000FF>äö</color>\n<color=#FF0000FF>    ü</color>\n<color=#FF0000FF>x</color>");

    for (int line = 0; line < 60; ++line) console.Append("a");
    StepFrames(2);
    Drag({0, -20}, 10);
    StepFrames(2);
    // The finger is still down, 200 pixels from where it began, and the bar must have followed it
    // to its end.
    EXPECT_NEAR(console.scrollbar->GetValue(), 0, 1e-3);
}

TEST_F(Widgets, PagesTurnByALongDragOrAFlick) {
    auto& pages =
        OnScreen(R"({"anchor": "fill", "Image": {}, "SelectType1": {"rectTransfrom": "Pages", "fixLimit": true},
        "PagePoint1": {"selector": ".", "choosePoint": "UI/DotLit", "noChoosePoint": "UI/Dot"},
        "children": [{"name": "Pages", "size": 10}]})")
            .Require<SelectType1>();
    const struct {
        float step;
        // The four drags cover 120, -80, -120 and -480 pixels. The first pulls back from page 0
        // and stays there. The second is too slow and too short to turn, while the third turns as
        // a flick. The last is no faster than the second and turns by its length.
        int frames, page;
    } drags[] = {{60, 2, 0}, {-40, 2, 0}, {-60, 2, 1}, {-40, 12, 2}};
    for (const auto& drag : drags) {
        Drag({drag.step, 0}, drag.frames);
        Touch("up");
        Step(3);
        EXPECT_EQ(pages.nowPage, drag.page);
    }
    // Two pages of 1280 pixels each to the left. The points count from 0 as the pages do, so
    // "point2" is the lit one.
    EXPECT_NEAR(pages.rectTransfrom->transform().AnchoredPosition().x, -2560, 1);
    EXPECT_EQ(FindObject("point2")->Require<Image>().sprite->name, "UI/DotLit");
}

}  // namespace
}  // namespace nextstop
