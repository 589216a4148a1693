/*
 * Steps the clock through scene changes and fades, looking at the screen cover and the active
 * scene at chosen moments. Scene changes pass through a Loading scene, while FadeEffect can also
 * deliver a message to an object. The times leave a margin around each switch, so changing a
 * fade's length means changing the steps.
 */
#include "core/flow/ChangeScene.h"
#include "core/flow/FadeEffect.h"
#include "core/flow/Loading.h"
#include "core/time/TimeManager.h"
#include "platform/Probe.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

using SceneFlow = ProbeTest;

TEST_F(SceneFlow, AChangeFadesThroughTheLoadingSceneToTheLastTarget) {
    bool fired = false;
    Tweens::DelayedCall(1, [&] { fired = true; });
    // The change must work while game time stands, and leave the scale at 1.
    TimeManager::SetScale(0);
    Loading::LoadScene("Empty");
    Step(0.25);
    // A second request during the fade only replaces the target; the cover is still half way, not
    // started again.
    Loading::LoadScene("Probes");
    EXPECT_NEAR(Do("get", "ChangeScene", "nowalpha").AsNumber(), 0.5, 0.05);
    Step(0.35);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(Clock::Scale(), 1);
    Step(0.8);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_FALSE(ChangeScene::IsChanging());
    Step(0.3);
    EXPECT_EQ(Scenes::ActiveName(), "Probes");
    // Over a second of running game time has passed since, so the delayed call was dropped with
    // the old scene.
    EXPECT_FALSE(fired);
}

TEST_F(SceneFlow, TheTimedModeChangesByAFade) {
    Do("load", "Empty");
    Loading::loadName() = "Probes";
    Spawn(R"({"Loading": {"isAsync": false, "keepTime": 1}})");
    // One second of keepTime has passed, but the fade is not yet dark enough to switch.
    Step(1.4);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    Step(1.2);
    EXPECT_EQ(Scenes::ActiveName(), "Probes");
    EXPECT_EQ(FadeEffect::LastSceneName(), "Empty");
    EXPECT_FALSE(FadeEffect::single());
}

TEST_F(SceneFlow, AFadeSendsOneMessageUnderFullCover) {
    Probe& probe = Spawn(R"({"Probe": {}})").Require<Probe>();
    // The second request comes while the first is running and must not send a second message.
    for (int request = 0; request < 2; ++request) FadeEffect::DoFade(0.5f, &probe.object(), "Count", 1);
    Step(0.45);
    EXPECT_EQ(probe.counter, 0);
    Step(0.55);
    EXPECT_EQ(FadeEffect::single()->fader->color, kBlack);
    Step(1.2);
    EXPECT_EQ(probe.counter, 1);
    EXPECT_FALSE(FadeEffect::single());
}

TEST_F(SceneFlow, NoRequestLeavesTheScreenCovered) {
    Do("load", "Empty");
    const std::pair<void (*)(), const char*> requests[] = {
        {[] { ChangeScene::StartChange("Nowhere"); }, "no scene \"Nowhere\""},
        {[] { Loading::LoadScene("Nowhere"); }, "no scene \"Nowhere\""},
        {[] { FadeEffect::DoChangeScene("Nowhere", 0.2f, 0); }, "no scene \"Nowhere\""},
        {[] { FadeEffect::DoFade(0.2f, nullptr, "Count", 0); }, "no object to send \"Count\" to"},
    };
    for (const auto& [request, error] : requests) {
        request();
        Step(1.2);
        ExpectError(error);
        EXPECT_EQ(Scenes::ActiveName(), "Empty");
        EXPECT_FALSE(ChangeScene::IsChanging() || FadeEffect::single());
    }
}

}  // namespace
}  // namespace nextstop
