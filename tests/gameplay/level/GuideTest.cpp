/*
 * Checks the guidance that leads a player through a level: the arrow over the bus, the chain of
 * mission nodes and the minimap. Each scene is spawned from small JSON descriptions and not from a
 * level, then moved on by frames or short steps before its state is read. The mission tests also
 * save nodes and load them again, in the game and in the editor. The minimap tests share a fixture
 * that puts up a screen and measures markers from the middle of the map.
 */
#include "gameplay/guide/MissionArrow.h"
#include "gameplay/guide/MissionHandle.h"
#include "gameplay/minimap/MiniMap.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using GuideTest = GameTest;

// Members for splicing into a larger JSON object, hence no outer braces. Passed as an argument of
// fmt::format, its own braces need no doubling, unlike those in the format strings.
constexpr const char* kMover = R"("BoxCollider": {}, "RigidBody": {"useGravity": false})";

TEST_F(GuideTest, TheArrowLeadsFromPointToPointAndThenGoes) {
    Spawn(R"({"GuidePointManeger": {}})");
    for (const char* place : {"[0, 0, 50]", "[100, 0, 50]"}) {
        Object& point = Spawn(fmt::format(R"({{"template": "Markers/GuidePoint", "position": {},
                                                "BoxCollider": {{"size": [24, 10, 2]}}}})",
                                          place));
        Notifications::Post(point.Get<GuidePoints>(), "addGuidePoint");
    }
    // This body stands in the first gate from the start but is not the bus. If it counted as an
    // arrival, the arrow would point at the second gate at once, about 63 degrees to the right,
    // and the first case would fail.
    Spawn(fmt::format(R"({{"layer": "Traffic", "position": [0, 2, 50], {}}})", kMover));
    Object& bus = Spawn(fmt::format(R"({{{}, "children": [{{"MissionArrow": {{"target": ".."}}}}]}})", kMover));
    const Ref<MissionArrow> arrow = The<MissionArrow>();

    struct Case {
        Vec3 bus;
        float yaw, pitch, roll;
        bool shown;
    };
    // With the gate at z 50 the arrow shows from 50 away, but hides from 140 away and from 8 away,
    // still turning correctly while hidden. At the gate itself the next point lies 100 to the
    // right, so the yaw becomes 90 and the tilt moves from pitch to roll.
    for (const Case& c : {Case{{0, 0, 0}, 0, 15, 0, true},
                          {{0, 0, -90}, 0, 15, 0, false},
                          {{0, 0, 42}, 0, 15, 0, false},
                          {{0, 0, 50}, 90, 0, 20, true}}) {
        bus.transform().SetPosition(c.bus);
        Step(0.1);
        EXPECT_LT(Angle(arrow->transform().Rotation(), FromEuler({c.pitch, c.yaw, c.roll})), 0.5f) << c.bus.z;
        EXPECT_EQ(arrow->transform().LocalScale().x, c.shown ? 1 : 0) << c.bus.z;
    }
    bus.transform().SetPosition({100, 0, 50});
    Step(0.1);
    // Reaching the last point destroys the arrow, which empties the Ref.
    EXPECT_FALSE(arrow);
}

TEST_F(GuideTest, ParallelNodesStartTogetherAndTheFirstToCompleteMovesOn) {
    Object& owner = Spawn(R"({"MissionHandle": {}, "children": [
        {"MClickMissionNode": {"nodeName": "S1"}},
        {"GuidePointNode": {"nodeName": "P1", "type": "Parallel"}, "BoxCollider": {"isTrigger": true}},
        {"GuidePointNode": {"nodeName": "P2", "type": "Parallel"}},
        {"GuidePointNode": {"nodeName": "S2"}},
        {"GuidePointNode": {"nodeName": "P3", "type": "Parallel"}}]})");
    const auto names = [&] {
        std::string all;
        for (const Object* node : owner.Children()) all += node->name + " ";
        return all;
    };
    auto& mission = owner.Require<MissionHandle>();
    mission.InitNodes();
    Do("key", "A", true);
    StepFrames();
    // The nodes show their state in their object names. Finishing S1 starts the neighbours P1 and
    // P2 together, while S2 waits behind them and P3 behind S2.
    EXPECT_EQ(names(), "S1-Finish P1--Running... P2--Running... S2 P3 ");

    Spawn(fmt::format(R"({{"name": "ParkCube", {}}})", kMover));
    Step(0.1);
    // P1 alone is enough to start S2; P2 is neither awaited nor stopped.
    EXPECT_EQ(names(), "S1-Finish P1-Finish P2--Running... S2--Running... P3 ");
    EXPECT_EQ(mission.nowTarget->nodeName, "S2");
    EXPECT_TRUE(mission.nodes.back()->nextNodes.empty());
}

TEST_F(GuideTest, SavedNodesAreRebuiltFromTheirTemplates) {
    Object& owner = Spawn(R"({"position": [5, 0, 0], "MissionHandle": {"loadPath": "Test/"},
        "MissionCtrl": {"missionhandle": "."}, "children": [
        {"position": [1, 2, 3], "GuidePointNode": {"nodeName": "Gate", "type": "Parallel", "isDown": true}}]})");
    auto& buttons = owner.Require<MissionCtrl>();
    const Ref<Object> original = owner.Children()[0];
    // Loading before anything has been saved must leave the existing nodes alone.
    buttons.Load();
    StepFrames();
    ASSERT_TRUE(original) << "nothing was saved";

    buttons.Save();
    buttons.Load();
    StepFrames();
    EXPECT_FALSE(original);
    const auto& node = owner.Child("Gate")->Require<MissionNode>();
    // The node was saved at (1, 2, 3) under an owner at (5, 0, 0), so its world position is (6, 2,
    // 3).
    EXPECT_EQ(node.transform().Position(), Vec3(6, 2, 3));
    EXPECT_EQ(node.type, MissionNode::MissionNodeType::Parallel);
    EXPECT_TRUE(node.isDown);
    buttons.Init();
    EXPECT_TRUE(node.isActive);
}

TEST_F(GuideTest, InTheEditorLoadedNodesReplaceTheOldOnesAtOnce) {
    options.editedContent = folder.Path();
    Restart();
    auto& mission = Spawn(R"({"MissionHandle": {"loadPath": "Test/"}, "children": [
        {"GuidePointNode": {"nodeName": "Gate"}, "children": [{"GuidePointNode": {"nodeName": "Gate"}}]}]})")
                        .Require<MissionHandle>();
    mission.SaveNodes();
    mission.LoadNode();
    // No frame passes between loading and counting, so old nodes awaiting removal would make this
    // 4. The nested node of the same name must be kept as a second one.
    EXPECT_EQ(mission.nodes.size(), 2u);
}

class MiniMapTest : public GameTest {
protected:
    void SetUp() override { Spawn(R"({"template": "UI/Screen", "children": [{"template": "Ingame/MiniMap"}]})"); }

    /// Where the object's marker is on the screen, in pixels from the middle of the map.
    Vec2 Shown(const Object& object) {
        StepFrames(3);
        // Both positions are in screen pixels, so the offset grows with the window.
        return object.Require<MiniMapPoint>().inMiniMapUI->transform().Position() -
               The<MiniMap>().center->transform().Position();
    }
};

TEST_F(MiniMapTest, ThePlayerStaysInTheMiddleHeadingUpAndFarMarkersStayOnTheRim) {
    const Object& player = Spawn(
        R"({"position": [300, 0, 40], "angles": [0, 90, 0], "MiniMapPoint": {"type": "Player", "alwaysShow": false}})");
    const Object& ahead = Spawn(R"({"position": [340, 0, 40], "MiniMapPoint": {}})");
    // The player faces along +x, which puts -z on the right. This object is 940 away on that side,
    // far past the rim.
    const Object& farRight = Spawn(R"({"position": [300, 0, -900], "MiniMapPoint": {}})");
    const float scale = The<MiniMap>().scale;

    EXPECT_LT(glm::length(Shown(player)), 0.1f);
    EXPECT_LT(glm::distance(Shown(ahead), Vec2(0, 40 * scale)), 0.1f);
    EXPECT_LT(glm::distance(Shown(farRight), Vec2(73, 0)), 0.1f);
    Do("resize", 2560, 1440);
    // Twice the screen size doubles the rim's radius from 73 to 146 pixels.
    EXPECT_LT(glm::distance(Shown(farRight), Vec2(146, 0)), 0.1f);
    farRight.Require<MiniMapPoint>().alwaysShow = false;
    // Without alwaysShow the marker is no longer held at the rim and lands far outside the map.
    EXPECT_GT(Shown(farRight).x, 900);
}

TEST_F(MiniMapTest, AnObjectIsOnTheMapOnceForAsLongAsItIsEnabled) {
    Object& tile = Spawn(R"({"MiniMapPoint": {}, "MiniMapKuai": {}})");
    const auto pictures = [&] {
        StepFrames(2);
        return The<MiniMap>().map->Children().size();
    };
    // Each of the two components puts its own picture on the map.
    EXPECT_EQ(pictures(), 2u);
    tile.SetActive(false);
    // Off and on again within one frame must neither lose a picture nor leave a duplicate.
    tile.SetActive(true);
    EXPECT_EQ(pictures(), 2u);
    tile.SetActive(false);
    EXPECT_EQ(pictures(), 0u);
}

}  // namespace
}  // namespace nextstop
