/*
 * Tests the Animator with states parsed from JSON, on a single lid whose height and yaw can be
 * worked out by hand, and then with the states of a real person template. Tracks add to the pose
 * the object had at rest, so a height of 1 remains beneath each state.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using AnimatorTest = GameTest;

TEST_F(AnimatorTest, PlaysLoopsAndBlendsOnTopOfTheRestPose) {
    auto& animator = Spawn(R"({"children": [{"name": "Lid", "position": [0, 1, 0]}]})").Add<Animator>();
    animator.animations = std::make_shared<AnimationSet>();
    animator.animations->states = FromValue<std::vector<AnimationState>>(ParseJson(R"([
        {"name": "Bob", "length": 2, "tracks": [{"path": "Lid", "y": [[0, 0], [0.5, 4], [1, 0]]}]},
        {"name": "Open", "loop": false, "tracks": [{"path": "Lid", "yaw": [[0, 0], [1, 90]]}]}])"));
    const Transform& lid = animator.object().Child("Lid")->transform();

    animator.Play("Bob");
    animator.speed = 2;
    Step(1.5);
    // 1.5 seconds at double speed is 3, which is 1 second into the second loop of length 2. Key
    // times are shares of the length, so this is the key at 0.5, and its 4 on top of the rest
    // height makes 5.
    EXPECT_NEAR(lid.Position().y, 5, 0.01);

    animator.speed = 1;
    animator.CrossFade("Open", 0.5f);
    Step(0.5);
    EXPECT_NEAR(lid.Position().y, 3, 0.01);
    EXPECT_FALSE(animator.IsFinished());
    Step(2);
    // "Open" has no height track, so when the blend is over the lid is exactly at its rest height
    // again.
    EXPECT_EQ(lid.Position().y, 1);
    EXPECT_NEAR(lid.Angles().y, 90, 0.01);
    EXPECT_TRUE(animator.IsFinished());

    // An unknown trigger is an error and leaves the current state as it was.
    EXPECT_THROW(animator.SetTrigger("Shut"), DataError);
    EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(AnimatorTest, EveryStateOfAPersonFitsItsJoints) {
    auto& animator = Instantiate("People/Driver").Require<Animator>();
    // Goes through the states found in the data, so one added later is tested without a change
    // here.
    for (const AnimationState& state : animator.animations->states) EXPECT_NO_THROW(animator.Play(state.name));
}

}  // namespace
}  // namespace nextstop
