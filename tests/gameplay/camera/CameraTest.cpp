/*
 * Checks the camera that follows a bus and the smaller camera helpers. The FollowCamera tests
 * place a target, let the rig from the template run for a while, and compare the main camera's
 * position with one worked out from the rig's distance and height. The CameraAids tests spawn
 * single components and check the orbit, the screen fit, the culling distances and the move to a
 * given point.
 */
#include "gameplay/camera/CameraTouchControl.h"
#include "gameplay/camera/SmoothFollow.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class FollowCamera : public GameTest {
protected:
    FollowCamera() { rig.target = target; }

    static float CameraDistanceTo(Vec3 point) { return glm::distance(Camera::Main()->transform().Position(), point); }

    // Turned by 90 degrees, the target faces +x, so behind it means a smaller x. The second child,
    // 3 ahead and 2 up, comes to (103, 2, 0), where the first-person preset must put the camera.
    Object& target = Spawn(R"({"position": [100, 0, 0], "angles": [0, 90, 0], "children": [
        {"name": "FirstPersonCameraTarget"}, {"name": "FirstPersonCameraTarget", "position": [0, 2, 3]},
        {"name": "FirstPersonCameraTarget", "active": false}]})");
    SmoothFollow& rig = Instantiate("Driving/FollowCamera").Require<SmoothFollow>();
};

TEST_F(FollowCamera, SwingsBehindItsTargetAndStaysInFrontOfWalls) {
    const Vec3 behind{100 - rig.distance, rig.height, 0};
    Step(0.2);
    // The camera must not jump: after 0.2 seconds it is still well away, and it arrives in the
    // following 4.
    EXPECT_GT(CameraDistanceTo(behind), 5);
    Step(4);
    EXPECT_LT(CameraDistanceTo(behind), 0.01);

    // The wall is 1 thick around x = 93.5, so its face towards the target is at 94 and the camera
    // stops there.
    Object& wall = Spawn(R"({"layer": "Wall", "position": [93.5, 0, 0], "BoxCollider": {"size": [1, 40, 40]}})");
    Step(1);
    EXPECT_NEAR(Camera::Main()->transform().Position().x, 94, 0.01);
    // The box remains, but outside the Wall layer it no longer holds the camera forward.
    wall.layer = 0;
    Step(1);
    EXPECT_LT(CameraDistanceTo(behind), 0.01);
}

TEST_F(FollowCamera, SwitchesPresetsByName) {
    rig.ChangeCameraByName("Camera4");
    // An unknown name is logged and leaves the chosen preset in place.
    rig.ChangeCameraByName("Nowhere");
    Step(1);
    EXPECT_EQ(CountLogged("没有这个名字的摄像头."), 1);
    EXPECT_LT(CameraDistanceTo({103, 2, 0}), 0.01);

    // The scale of 2 applies to both lengths: 4 * 2 = 8 back and 3 * 2 = 6 up. The offset turns
    // the view from 90 to 180 degrees, so back is now +z and the camera lands at (100, 6, 8).
    rig.FreashCameraData("Dead", {{.distance = 4, .height = 3, .distanceScale = 2, .angleOffset = 90}, "Dead"});
    rig.ChangeCameraByName("Dead");
    rig.UpdateCamera(true);
    EXPECT_LT(CameraDistanceTo({100, 6, 8}), 0.01);
}

TEST_F(FollowCamera, AFadedSwitchWaitsForTheCoverAndKeepsTheFirstPersonRide) {
    rig.ChangeCameraByName("Camera4");
    rig.ChangeCameraByNameWithFade("Camera2", 0.5f, 1);
    // Halfway into the 0.5 second fade the old preset still holds; the switch shows once the cover
    // is complete.
    Step(0.3);
    EXPECT_EQ(rig.cameraName, "Camera4");
    Step(0.4);
    EXPECT_EQ(rig.cameraName, "Camera2");
    EXPECT_TRUE(rig.isFirstPerson);
}

using CameraAids = GameTest;

TEST_F(CameraAids, TheOrbitTurnsByItselfAndByTouchWithinItsPitch) {
    auto& orbit = Spawn(R"({"CameraTouchControl": {"angle": [20, 0, 0]}})").Require<CameraTouchControl>();
    Step(3);
    EXPECT_NEAR(orbit.transform().Angles().y, 28, 0.5);
    // The push is far more than needed, so the pitch ends at its limit of 89 degrees.
    Input::SetAxis("TY", -50, InputAxisLayer::TouchAxes);
    Step(3);
    EXPECT_NEAR(orbit.transform().Angles().x, 89, 0.5);
    orbit.resetCamera();
    EXPECT_EQ(orbit.angle, Vec3(20, 0, 0));
}

TEST_F(CameraAids, SetUpAndMoveTheCamera) {
    auto& camera = Spawn(R"({"tag": "MainCamera", "Camera": {}, "OrthoCameraSetter": {},
                             "CameraCullByDistanceWithLayer": {"cullDistance": [0, 50]}})")
                       .Require<Camera>();
    StepFrames();
    EXPECT_NEAR(camera.WorldToScreen({512, 768, 0}).y, 720, 0.1);
    EXPECT_THAT(camera.layerCullDistances, testing::ElementsAre(0, 50));
    // Replaces a distance of 0 with 10000 and leaves the 50 as it is.
    Do("call", "CameraCullByDistanceWithLayer", "FreashData");
    EXPECT_EQ(ToJson(Do("get", "CameraCullByDistanceWithLayer", "cullDistance")), ToJson(ToValue(Vec2(10000, 50))));

    Spawn(R"({"ShowCarCameraInfo": {"targetPosition": [1, 2, 3]}})");
    Step(0.6);
    EXPECT_EQ(camera.transform().Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace nextstop
