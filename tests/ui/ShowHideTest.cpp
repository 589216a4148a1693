/*
 * Tests the tween component Velloq.Widget.UITween, called NewTween here, the list and the button
 * trigger that start such tweens, and the older UITween. The tests spawn components from JSON,
 * start them directly, by name or by a tap, step to a known moment and compare the value with the
 * one worked out for it. Most tweens come from Scaler, whose start, shown and hidden scales of 1,
 * 3 and 5 tell from one number where a tween stands.
 */
#include "support/GameTest.h"
#include "ui/tween/UITween.h"
#include "ui/tween/UITweenList.h"

namespace nextstop {
namespace {

using NewTween = Velloq::Widget::UITween;

class ShowHide : public GameTest {
protected:
    /// A scale tween that is its own root: 1 at the show start, 3 shown and 5 hidden, a second each way.
    NewTween& Scaler(const std::string& name, const std::string& more = "") {
        // The text breaks off inside the quotes of tweenName, which the name and the next quote
        // complete. `more` therefore has to begin with a comma.
        const std::string fields = R"("tweenType": "uiScale", "showStartScale": 1, "showTargetScale": 3, "hideScale": 5,
                                      "showTime": 1, "hideTime": 1, "rootTarget": ".", "tweenName": ")";
        return Spawn(R"({"Velloq.Widget.UITween": {)" + fields + name + "\"" + more + "}}").Require<NewTween>();
    }
    static float Scale(const Component& tween) { return tween.transform().LocalScale().x; }
};

TEST_F(ShowHide, EveryPropertyRunsFromItsStartToItsTarget) {
    // The values are those at half of a one second show. A turn to 270 passes 315 and not 135,
    // because it takes the short way round, 90 degrees back from 0. The gradient is read at 0.5,
    // where its middle key is pure green.
    const struct {
        const char *settings, *value;
        Value halfway;
    } cases[] = {
        {R"("tweenType": "uiPosition", "showTargetPosition": [10, 0, 4])", "GetPositionValue", Value::List{5, 0, 2}},
        {R"("tweenType": "uiRotate", "showTargetAngle": [0, 0, 270])", "GetRotationValue", Value::List{0, 0, 315}},
        {R"("tweenType": "uiRectTransfrom", "showTargetSize": [8, 2])", "GetUiRectSizeValue", Value::List{4, 1}},
        {R"("tweenType": "uiColor", "showTargetColor": "#ff0000")", "GetColorValue", Value::List{0.5, 0, 0, 0.5}},
        {R"("tweenType": "CanvasGroupAlpha", "showTargetAlpha": 1)", "AlphaValue", 0.5},
        {R"("tweenType": "FillAmount", "startFillAmont": 1)", "FillAmountValue", 0.5},
        {R"("tweenType": "uiColorGradient", "showTargetColorGradient": 1,
            "colorGradient": [[0, "#000000"], [0.5, "#00ff00"], [1, "#000000"]])",
         "GetColorValue", Value::List{0, 1, 0, 1}},
    };
    for (const auto& each : cases) {
        const std::string settings = std::string(each.settings) + R"(, "showTime": 1, "autoPlay": true)";
        // One object serves all the cases, so it has both an Image and a CanvasGroup for the tween
        // types to work on.
        Object& object = Spawn(R"({"Image": {}, "CanvasGroup": {}, "Velloq.Widget.UITween": {)" + settings + "}}");
        Step(0.5);
        const Value seen = GetField(object.Require<NewTween>(), each.value);
        // A lone number becomes a list of one, so that scalars and vectors go through the same
        // comparison. Pointwise also demands equal lengths.
        const auto numbers = [](const Value& value) {
            return value.IsList() ? FromValue<std::vector<float>>(value) : std::vector{FromValue<float>(value)};
        };
        EXPECT_THAT(numbers(seen), testing::Pointwise(testing::FloatNear(0.01), numbers(each.halfway)))
            << each.settings;
    }
}

TEST_F(ShowHide, CompletionCallsBackOnceSwitchesTheRootAndChains) {
    NewTween& first = Scaler("first", R"(, "useTweenOverCall": true, "HideOverNextIDToPlayer": "second")");
    NewTween& second = Scaler("second");
    int calls = 0;
    first.OverCallBack = [&] { ++calls; };
    NewTween::HideTween("first");
    Step(0.5);
    // Hiding runs from 3 to 5, so half a second in it is at 4.
    EXPECT_NEAR(Scale(first), 4, 1e-3);
    EXPECT_TRUE(NewTween::GetIsTweening("first"));
    Step(0.5);
    // The end of the hide switches the root off, which is the tween's own object here, and starts
    // the tween named in HideOverNextIDToPlayer.
    EXPECT_TRUE(!first.object().IsActive() && second.isShow && second.isTweening);

    first.Show();
    Step(1);
    EXPECT_TRUE(first.object().IsActive());
    // The callback was used up by the hide: the show that has just finished does not raise the
    // count to 2.
    EXPECT_EQ(calls, 1);
}

TEST_F(ShowHide, AJumpByNameReachesEveryComponentThoughEachLeavesTheRegistry) {
    // Three tweens share one name, so a walk over the registry that lost its place when one of
    // them left would miss another.
    const std::array tweens{&Scaler("all"), &Scaler("all"), &Scaler("all")};
    NewTween::ShowTween("all");
    Step(0.5);
    NewTween::ShowTween("all", false);
    // Still halfway from 1 to 3: the second call has not moved the tween.
    EXPECT_NEAR(Scale(*tweens[0]), 2, 1e-3);
    NewTween::SetTweenHide("all");
    Step(1);
    // After the jump they stand at the hidden scale, and no show that was under way has pulled
    // them back.
    for (const NewTween* tween : tweens) EXPECT_TRUE(Scale(*tween) == 5 && !tween->object().IsActive());

    NewTween::ShowTween(Ref<NewTween>());
    // The error has to be claimed, or the fixture would fail the test at its end.
    ExpectError("Target Item is null. --> ");
}

TEST_F(ShowHide, AListStartsItsActiveGroupsInTurn) {
    auto& list = Object::Create("List").Add<Velloq::Widget::UITweenList>();
    for (const float delay : {0.0f, 0.2f, 9.0f, 0.0f})
        list.elementList.push_back({delay, {Scaler("", R"(, "rootTarget": null)")}});
    // This group has the delay of 9 seconds. Since its item is inactive, it is passed over and
    // does not hold up the fourth group.
    list.elementList[2].items[0]->object().SetActive(false);
    EXPECT_FLOAT_EQ(list.ShowTweens(), 1.1f);
    const auto shown = [&] {
        return std::ranges::count_if(list.elementList, [](auto& group) { return group.items[0]->isShow; });
    };
    // The steps add up to 0.45, 0.55, 0.75 and 0.85 seconds. The second group must start between
    // the first two moments, and the fourth between the last two.
    for (const auto& [seconds, count] : {std::pair(0.45, 1), {0.1, 2}, {0.2, 2}, {0.1, 3}}) {
        Step(seconds);
        EXPECT_EQ(shown(), count);
    }
    list.HideTweens();
    // Hiding goes in turn too, but from the back: right after the call the last group is hiding
    // while the first is still shown.
    EXPECT_TRUE(list.elementList[3].items[0]->isHide && list.elementList[0].items[0]->isShow);
}

TEST_F(ShowHide, ATriggerShowsItsNamesAtATap) {
    NewTween& tween = Scaler("named");
    Spawn(
        R"({"template": "UI/Screen", "children": [{"template": "UI/Button", "Velloq.Widget.UITBtnTrigger": {"ids": ["named"]}}]})");
    Do("tap", "Button");
    // No step is needed after the tap, as isShow changes when the show begins and not when it
    // ends.
    EXPECT_TRUE(tween.isShow);
}

TEST_F(ShowHide, TheOlderComponentIsFoundOnActiveObjectsAndKeepsItsStateAtSetShow) {
    // The text closes both the component and the object around it; each Spawn below adds the
    // opening brace and its own first field.
    const std::string fields =
        R"("UITween": {"tweenName": "old", "isRelated": true, "isTransfromPosition": true, "showTargetPosition": [2, 0, 0]}})";
    auto& tween = Spawn(R"({"position": [1, 0, 0], )" + fields).Require<UITween>();
    auto& asleep = Spawn(R"({"active": false, )" + fields).Require<UITween>();
    UITween::ShowTween("old");
    EXPECT_TRUE(UITween::GetIsTweening("old"));
    Step(0.5);
    // The target is added to where the object stood: 1 + 2 = 3.
    EXPECT_EQ(tween.transform().Position().x, 3);
    UITween::SetTweenShow("old");
    // Both objects carry the name "old", but the calls by name reach only the one that is active.
    EXPECT_TRUE(tween.isShow && !asleep.isShow);
}

}  // namespace
}  // namespace nextstop
