/*
 * Spawns small pieces of scenery and road equipment from JSON or templates, steps a few frames and
 * checks what they turned into. Several of these components act by replacing, moving or removing
 * objects, so the tests look objects up again after stepping and do not keep references to the
 * ones that go. No level is loaded; objects without a position share the origin, which some tests
 * use to make them touch.
 */
#include "gameplay/road/RecordPosition.h"
#include "gameplay/scenery/ItemSkin.h"
#include "gameplay/scenery/Lamps.h"
#include "gameplay/traffic/AICar.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using PropsTest = GameTest;

// The limit is on the distance over all four channels together: one channel off by 0.1 passes, but
// two off by 0.1 each give 0.14 and fail.
MATCHER_P(IsAbout, color, "") {
    return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(color.r, color.g, color.b, color.a)) < 0.12f;
}

TEST_F(PropsTest, APlaceholderGivesWayToOneModelOfTheSetAskedFor) {
    Object& group = Spawn(R"({"SkinGroup": {}, "children": [
        {"position": [3, 0, 4], "scale": 2, "ItemSkin": {"type": "Monument"}}]})");
    StepFrames(2);
    ASSERT_TRUE(Find<ItemSkin>()) << "only the garage dresses itself";

    // The second call comes before any frame has run, so it must clear away the first call's model
    // as well, or two children would be left.
    Do("call", "SkinGroup", "Creart3");
    Do("call", "SkinGroup", "Creart0");
    StepFrames();
    ASSERT_EQ(group.Children().size(), 1u);
    const Object& model = *group.Children()[0];
    EXPECT_EQ(model.name, "Lighthouse");
    EXPECT_EQ(model.transform().Position(), Vec3(3, 0, 4));
    EXPECT_EQ(model.transform().LocalScale(), Vec3(2));
}

TEST_F(PropsTest, DensityLeavesGapsAndAnUnknownSetIsAnError) {
    int filled = 0;
    for (int i = 0; i < 1000; ++i) filled += ItemSkin::DrawModel("Verge", 1) != nullptr;
    // The draws are random. Over 1000 of them the standard deviation is at most about 16, whatever
    // the density, so 50 allows more than three.
    EXPECT_NEAR(filled, 1000 * ItemSkin::loadSkinItem()->skinList[1].density, 50);
    EXPECT_THROW(ItemSkin::DrawModel("Verge", 4), DataError);
}

TEST_F(PropsTest, LampsRunThroughTheirColours) {
    for (const char* path : {"Beacon", "NeonSign", "ColouredLantern", "ArrowBoard"})
        Do("spawn", std::string("Scenery/") + path);
    // The steps add up: the colours are read at 0.3, 0.8 and 1.5 seconds after the spawn, and a
    // new step put between them would shift the later ones.
    Step(0.3);
    EXPECT_THAT(The<AlarmLamp>().light->color, IsAbout((Color{1, 0, 0, 1})));
    Step(0.5);
    EXPECT_THAT(The<Pai>().mat->color, IsAbout(kWhite * 0.5f));
    EXPECT_EQ(Resources::Get<Material>("Unlit")->color, kWhite) << "the shared material was tinted";
    Step(0.7);
    EXPECT_THAT(The<LightChange>().slight->color, IsAbout((Color{0, 0, 1, 1})));
    EXPECT_THAT(The<ColorDoor>().mat->color, IsAbout((Color{0, 0.5f, 0, 0.5f})));
}

TEST_F(PropsTest, AStreetLampLightsTheGroundOnlyWhileItIsSeen) {
    Object& camera = Spawn(R"({"position": [0, 3, -20], "Camera": {}})");
    Do("spawn", "Props/harbour/Lamp");
    StepFrames(3);
    EXPECT_TRUE(The<LampCull>().light->IsEnabled());
    // The lamp stands at the origin, 20 in front of the camera, so a half turn puts it behind.
    camera.transform().SetAngles({0, 180, 0});
    StepFrames(3);
    EXPECT_FALSE(The<LampCull>().light->IsEnabled());
}

TEST_F(PropsTest, PlacementAidsDetachAndReplace) {
    Spawn(R"({"name": "Yard", "children": [
        {"name": "Loose", "SetParent": {}},
        {"name": "Stand-in", "position": [1, 0, 2], "Replace": {"replaceObj": "template:Scenery/Beacon"}}]})");
    StepFrames(2);
    EXPECT_EQ(FindObject("Loose")->Parent(), nullptr);
    EXPECT_FALSE(FindObject("Stand-in"));
    EXPECT_EQ(FindObject("Yard/Beacon")->transform().Position(), Vec3(1, 0, 2));
}

TEST_F(PropsTest, ACheckpointComparesHeadingsTheShortWayRound) {
    auto& checkpoint = Spawn(R"({"angles": [0, 10, 0], "RecordPosition": {}})").Require<RecordPosition>();
    Object& bus = Spawn("{}");
    // Against the checkpoint's 10 degrees, 350 is 340 away by subtraction but 20 the short way, so
    // it counts as forward. The pair 95 and 105, which are 85 and 95 away, puts the limit near a
    // right angle. A backward pass records the opposite heading, 10 + 180 = 190.
    for (const auto& [yaw, forward] : {std::pair{350, true}, {200, false}, {95, true}, {105, false}}) {
        bus.transform().SetAngles({0, yaw, 0});
        checkpoint.RecordPos(&bus);
        EXPECT_EQ(checkpoint.isForward, forward) << yaw;
        EXPECT_NEAR(checkpoint.rota.y, forward ? 10 : 190, 0.01) << yaw;
    }
}

TEST_F(PropsTest, ACheckpointRecordsOnlyForItsOneLayer) {
    const auto checkpoint = [&](std::string_view mask) -> RecordPosition& {
        return Spawn(fmt::format(R"({{"position": [0, 0, 9], "BoxCollider": {{"isTrigger": true}},
            "RecordPosition": {{"triggerLayer": {}}}}})",
                                 mask))
            .Require<RecordPosition>();
    };
    // The mask is pasted in as JSON, so it can be a list of layer names or a number.
    RecordPosition &forBuses = checkpoint(R"(["Vehicle"])"), &forAll = checkpoint("-1");
    Spawn(R"({"layer": "Vehicle", "position": [0, 0, 9], "BoxCollider": {}, "RigidBody": {}})");
    Step(0.1);
    EXPECT_EQ(forBuses.pos, Vec3(0, 0, 9));
    // A mask of all layers records nothing, so the position keeps its zero. The checkpoints stand
    // at z = 9 so that a recorded position differs from that.
    EXPECT_EQ(forAll.pos, Vec3(0));
}

TEST_F(PropsTest, RoadPointsJoinChainsOnContactAndRemoveThemselvesWhenEnabled) {
    // Tail and Head overlap at the origin and Far is out of reach. On contact Tail takes over
    // Head's next point and Head goes, which leaves Tail leading to Far. Three points are spawned
    // disabled because an enabled one, like Live, removes itself.
    Spawn(R"({"children": [
        {"name": "Tail", "RoadPoint": {"enabled": false}, "SphereCollider": {"isTrigger": true}},
        {"name": "Head", "RoadPoint": {"enabled": false, "next": "Far"}, "SphereCollider": {}, "RigidBody": {}},
        {"name": "Far", "position": [0, 0, 50], "RoadPoint": {"enabled": false}},
        {"name": "Live", "RoadPoint": {}}]})");
    Step(0.1);
    EXPECT_EQ(FindObject("Tail")->Require<RoadPoint>().next->object().name, "Far");
    EXPECT_FALSE(FindObject("Head"));
    EXPECT_FALSE(FindObject("Live"));
}

}  // namespace
}  // namespace nextstop
