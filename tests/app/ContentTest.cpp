/*
 * Runs the content in bulk: it loads each template, puts each component that can be created
 * through a short life with no settings, and plays each scene for a moment before taking a
 * picture. The tests find their subjects by listing content, types and scenes, so new ones are
 * covered without a change here.
 */
#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

/// The game's own content, without what only the tests use.
class AllContent : public GameTest {
protected:
    AllContent() {
        options.extraContent.clear();
        // The changed options reach the game through a restart.
        Restart();
    }
};

TEST_F(AllContent, EveryTemplateIsSound) {
    const std::vector<std::string> paths = Content::List("templates", ".json");
    // An empty listing would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_NO_THROW(GetTemplate(path)) << path;
}

TEST_F(AllContent, EveryComponentWithNothingSetCanBeCopiedRunAndDestroyed) {
    // Many complain of what is not set, as they should; any other error fails.
    constexpr const char* kComplaints[] = {
        "is not set, or its target is destroyed",
        // Lists that must have an entry.
        "_SceneSelect: vector::_M_range_check",
        "Outfit: vector::_M_range_check",
        "MiniMap: vector::_M_range_check",
        "Daylight: vector::_M_range_check",
        "Object --> Null ExitGame Prefab",
        " -> Null videoCtrl gameobject",
        "is NUll",
        "car1 keeps its wheels: there is no template \"Wheel/car1_Wheel1\"",
        "Dressing: there is no template \"\"",
        "WheelCollider: Object has no rigid body above it",
        "InGameUsageExample: it needs all three of its maps",
        "RequestUnPromotListFail:Has Disable Promot",
        "Error Tap Window Count",
        "Object should be delete :0",
        "Create new tag Parent & assign it to Canvas(parent)",
        "ScanVideoFile: 0 in Folder",
    };
    for (const char* complaint : kComplaints) AllowErrors(complaint);
    // The loop walks a copy of the map, so it does not depend on the registry's own map staying
    // put through each Restart.
    for (const auto& [name, type] : std::map(State<TypeRegistry>().All())) {
        if (!type->create) continue;
        Restart();
        // For a type named Outfit this spawns {"active": false, "Outfit": {}}. The original stays
        // inactive, and only the copy is switched on.
        Object& original = Spawn(fmt::format(R"({{"active": false, "{}": {{}}}})", name));
        const Ref<Object> copy = Instantiate(original);
        ASSERT_TRUE(copy->Get(name)) << name;
        copy->SetActive(true);
        StepFrames(3);
        Destroy(copy);
        // The object is expected to be gone after this step, when the Ref to it must test false.
        StepFrames();
        EXPECT_FALSE(copy) << name;
    }
}

TEST_F(AllContent, EverySceneRunsAndDraws) {
    AllowErrors("ScanVideoFile");
    for (const std::string& scene : Scenes::Names()) {
        SCOPED_TRACE(scene);
        // A folder for each scene keeps one scene's save from influencing the next.
        options.dataDir = folder.Path() / scene;
        Restart(scene);
        Step(0.9);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        Do("screenshot", (folder.Path() / "frame.png").string());
    }
}

}  // namespace
}  // namespace nextstop
