/*
 * Steps the game clock by set amounts and compares tweened values with ones worked out by hand,
 * then checks easing functions, curves and gradients directly. Most tweens here run from 2 to 10
 * in one second with linear easing, so a value follows from the time alone.
 */
#include "platform/math/Gradient.h"
#include "platform/tween/Tweens.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class Tweening : public GameTest {
protected:
    Tween ToTen(float seconds = 1) { return Tweens::Field(object, value, 10, seconds).Eased(Ease::Linear); }

    Object& object = Object::Create("Target");
    float value = 2;
    int completions = 0;
};

TEST_F(Tweening, LoopsPassThroughTheirValues) {
    const struct {
        LoopType type;
        bool relative;
        float midway, end;
    } cases[] = {{LoopType::Restart, false, 4, 10},
                 {LoopType::Yoyo, false, 8, 2},
                 {LoopType::Incremental, false, 12, 18},
                 {LoopType::Restart, true, 4.5, 12}};
    // After the delay of 0.5, 1.75 seconds is a quarter into the second loop. From 2 to 10 that
    // gives 4, on the way back 8, and going on from 10 it gives 12. A relative tween ends at 2 +
    // 10 = 12, so its quarter is 4.5.
    for (const auto& each : cases) {
        completions = 0;
        ToTen().Delay(0.5).Loops(2, each.type).Relative(each.relative).OnComplete(object, [&] { ++completions; });
        value = 2;  // read only once the delay is over
        Step(1.75);
        EXPECT_NEAR(value, each.midway, 1e-3);
        Step(0.75);
        EXPECT_FLOAT_EQ(value, each.end);
        // A further second shows that completion is not reported again.
        Step(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, ASequencePlaysItsPartsInTurnAndBack) {
    // One pass takes 3 seconds: up to 10, a pause, down to 0. The last part reads its start when
    // its turn comes, so it falls from 10 and stands at 5 halfway. The second loop runs all this
    // backwards to 2.
    Tweens::Sequence(object)
        .Append(ToTen())
        .AppendInterval(1)
        .Append(Tweens::Field(object, value, 0, 1).Eased(Ease::Linear))
        .Loops(2, LoopType::Yoyo)
        .OnComplete(object, [&] { ++completions; });
    // A sequence without parts must still complete, once, which adds the 10 to the 1 above.
    Tweens::Sequence(object).OnComplete(object, [&] { completions += 10; });
    for (const float expected : {6, 10, 10, 10, 5, 0, 5, 10, 10, 10, 6, 2}) {
        Step(0.5);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_EQ(completions, 11);
}

TEST_F(Tweening, OnlyRealTimeRunsWhileFrozenAndNothingOutlivesItsTarget) {
    Clock::SetScale(0);
    const Tween frozen = ToTen();
    // Delayed calls run on real time, so this one comes while the scale is 0. The next one is tied
    // to the object, which is destroyed after 1 second, before its 1.5 are over.
    Tweens::DelayedCall(0.5, [&] { ++completions; });
    Tweens::DelayedCall(object, 1.5, [&] { completions += 10; });
    Step(1);
    EXPECT_EQ(value, 2);
    Destroy(object);
    Step(1);
    EXPECT_FALSE(frozen.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, RotationsTakeTheShortWayUnlessToldOtherwise) {
    // From 10 to 330 the short way is back by 40, with -10, read as 350, at the middle. The other
    // mode goes forward by 320 and is at 170 there.
    for (const auto& [mode, halfway] : {std::pair(RotateMode::Shortest, 350.0f), {RotateMode::Beyond360, 170.0f}}) {
        object.transform().SetLocalAngles({0, 0, 10});
        Tweens::LocalRotate(object, {0, 0, 330}, 1, mode).Eased(Ease::Linear);
        Step(0.5);
        Tweens::Kill(object);
        // After Kill the angle must stay where it was for the rest of the tween's time.
        Step(0.5);
        EXPECT_NEAR(object.transform().LocalAngles().z, halfway, 0.01);
    }
}

TEST(Eases, RunWithoutJumpsFromZeroToOne) {
    for (const Enumerator& ease : Enumerators<Ease>()) {
        // Neighbouring points 0.001 apart may differ by at most 0.05, so a steep ease passes and a
        // break in one does not.
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Evaluate(Ease(ease.value), t), Evaluate(Ease(ease.value), t + 0.001f), 0.05) << ease.name << t;
        }
    }
}

TEST(Curves, InterpolateAndWrap) {
    const auto curve = FromValue<Curve>(ParseJson(R"({"keys": [[2, 8, 4, 4], [0, 0, 4, 4]], "postWrap": "PingPong"})"));
    for (const auto& [time, value] : {std::pair(-1.0f, 0.0f), {0.5f, 2.0f}, {2.0f, 8.0f}, {2.5f, 6.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    }
    // Colours may be hex text or lists. Before the first key at 0.5 the gradient stays red, and
    // 0.75 lies midway between red and blue.
    const auto gradient = FromValue<Gradient>(ParseJson(R"([[0.5, "#ff0000"], [1, [0, 0, 1]]])"));
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace nextstop
