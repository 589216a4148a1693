#include <random>

#include "core/data/Main.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Canvases.h"
#include "platform/canvas/Pointer.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

/// Taps, drags, presses keys, resizes and pauses at random, from the splash screen on.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
protected:
    Monkey() {
        constexpr const char* kFills[] = {"all", "none", "rewarded", "fail"};
        options.seed = GetParam();
        options.settings.push_back(fmt::format("ads.fill={}", kFills[GetParam() % 4]));
        Player().money = GetParam() % 2 == 0 ? 20000 : 300;
        // What the game logs by design: a look past the last level, a second tap on a back button, and a rewarded
        // video shown in place of a missing interstitial, which has nobody to pay.
        AllowErrors("level41");
        AllowErrors("Ignore Double Click");
        AllowErrors("Null Error rewardResultMessTarget");
        Restart("");
    }

    int Draw(int count) { return static_cast<int>(random_() % count); }
    Vec2 AnyPoint() { return Screen::Size() * Vec2(Draw(1000), Draw(1000)) / 1000.0f; }

    /// The middles of the controls that a finger can reach now.
    static std::vector<Vec2> Controls() {
        std::vector<Vec2> points;
        for (const Ref<Component>& component : FindAll<Component>()) {
            if (!dynamic_cast<PointerHandler*>(component.Get())) continue;
            const Vec2 middle = ScreenBounds(component->transform()).Center();
            const Object* hit = State<Canvases>().HitTest(middle);
            if (hit && hit->IsUnder(component->object())) points.push_back(middle);
        }
        return points;
    }

    void Touch(const char* phase, Vec2 point, int finger = 0) { Do("pointer", phase, point.x, point.y, finger); }

    /// With two fingers at once when `fingers` is 2; anywhere when no control is there.
    void TapControls(int fingers) {
        const std::vector<Vec2> controls = Controls();
        std::array<Vec2, 2> points;
        for (Vec2& point : points)
            point = controls.empty() ? AnyPoint() : controls[Draw(static_cast<int>(controls.size()))];
        for (const char* phase : {"down", "up"}) {
            for (int finger = 0; finger < fingers; ++finger) Touch(phase, points[finger], finger);
            StepFrames(1 + Draw(3));
        }
    }

    void Drag() {
        Touch("down", AnyPoint());
        for (int moves = Draw(6); moves >= 0; --moves) {
            StepFrames(2);
            Touch(moves > 0 ? "move" : "up", AnyPoint());
        }
    }

    /// Switches something on for a moment, and off again.
    template <class... Args>
    void Flick(bool on, const char* command, const Args&... arguments) {
        Do(command, arguments..., on);
        StepFrames(1 + Draw(40));
        Do(command, arguments..., !on);
    }

    void Act() {
        constexpr const char* kKeys[] = {"Up", "Down", "Left", "Right", "Space", "L", "Up", "Escape"};
        constexpr int kWidths[] = {960, 1280, 1680, 500};
        switch (Draw(20)) {
            case 0: Drag(); break;
            case 1: Do("resize", kWidths[Draw(4)], 720); break;
            case 2: Flick(true, "pause"); break;
            case 3: Flick(false, "focus"); break;
            case 4: Flick(true, "key", kKeys[Draw(8)]); break;
            case 5: TapControls(2); break;
            case 6: Step(2); break;
            case 7:
                // Far enough to reach bays and both outcomes.
                if (Scenes::ActiveName() == "ingame" && Clock::Scale() > 0)
                    Guarded("drive", [&] { Do("drive", Draw(40)); });
                break;
            default: TapControls(1);
        }
        StepFrames(Draw(20));
    }

    /// Game time stands although nothing lies over the screen to say why.
    static bool LooksFrozen() {
        return Clock::Scale() == 0 && !Application::Current().IsPaused() &&
               !IsOverInterface(Screen::Size() * Vec2(0.3, 0.7));
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(Monkey, FindsNoCrashDebtOrDeadEnd) {
    AllowErrors("drive: no level is running");
    std::string scene;
    int actionsInScene = 0;
    for (int action = 0; action < 1200; ++action) {
        Act();
        if (Application::Current().IsQuitting()) Restart("");
        ASSERT_GE(Player().money, 0);

        if (LooksFrozen()) {
            ASSERT_TRUE(game().StepUntil([] { return !LooksFrozen(); }, 3))
                << "frozen in " << scene << " at " << action;
        }
        const std::string visit = fmt::format("{} #{}", Scenes::ActiveName(), Scenes::ChangeCount());
        actionsInScene = std::exchange(scene, visit) == visit ? actionsInScene + 1 : 0;
        ASSERT_LT(actionsInScene, 500) << "no way out of " << scene << ", which shows " << ToJson(Do("texts"));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 5));
// After a change to the screens: nextstop-tests --gtest_also_run_disabled_tests --gtest_filter='*ManySeeds/*'
INSTANTIATE_TEST_SUITE_P(DISABLED_ManySeeds, Monkey, testing::Range(5, 65));

}  // namespace
}  // namespace nextstop
