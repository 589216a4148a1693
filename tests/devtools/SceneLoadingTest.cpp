/*
 * Checks that a scene picked from the drop-down list shows its progress before it opens, and that
 * a direct call loads at once.
 */
#include "devtools/scenes/SceneLoading.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using SceneLoadingTest = GameTest;

TEST_F(SceneLoadingTest, TheChosenSceneComesAfterItsProgressHasBeenShown) {
    Spawn(R"({"template": "UI/Screen", "SceneLoadingList": {"sceneList": ["", "Help"]},
              "SceneLoading": {"sceneListPrefa": ".", "changeButton": ["DropDown"], "loadingProcessInfoRoot": "Label",
                               "loadingPercentText": "Label"},
              "children": [{"template": "UI/DropDown", "at": [0, 200]}, {"template": "UI/Label"}]})");
    Step(0.5);
    // Unfolds the list, so that its entry can be tapped.
    The<DropDownItem>().ToggleFold(false);
    Step(0.5);
    Do("tap", "Help");
    // At 0.7 seconds after the tap the label reads 90 percent; by 1.2 seconds the new scene is
    // active.
    Step(0.7);
    EXPECT_EQ(The<SceneLoading>().loadingPercentText->text, "90.00%");
    Step(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "Help");
    // The loader writes its trace at the error level, so the test has to expect it.
    ExpectError("ApplicationLoadLevel -> nameHelp -> isAsyncTrue");
}

TEST_F(SceneLoadingTest, AnEmptyNameIsTheFirstSceneOfTheBuild) {
    // The direct call is synchronous, as isAsyncFalse in the trace shows, so a few frames are
    // enough.
    Spawn(R"({"SceneLoading": {}})").Require<SceneLoading>().LoadScene("");
    StepFrames();
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    ExpectError("ApplicationLoadLevel -> index0 -> isAsyncFalse");
}

}  // namespace

}  // namespace nextstop
