#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

// The fields of ZuvCarControllerV2 that its parts do not hold, by job. Speeds are in its own unit: three for each metre
// a second.
namespace nextstop {

class RigidBody;
class Texture;
class WheelCollider;
class ZuvDashboardInputs;
class ZuvOverlayController;
class ZuvUIController;

BOOST_DEFINE_ENUM_CLASS(MobileGUIType, OverlayController, UIController)
BOOST_DEFINE_ENUM_CLASS(DashboardType, CanvasDashboard, OverlayDashboard)
BOOST_DEFINE_ENUM_CLASS(WheelType, FWD, RWD)

/// What makes one bus drive unlike another, besides its engine and gearbox.
struct BusTuning {
    WheelType _wheelTypeChoise = WheelType::FWD;
    float brake = 4000;              ///< N m
    float steerAngle = 40;           ///< Degrees of lock; once driving, the lock at the present speed.
    float highspeedsteerAngle = 10;  ///< Degrees of lock from `highspeedsteerAngleAtspeed` up.
    float highspeedsteerAngleAtspeed = 100;
    float antiRoll = 10000;  ///< N for a whole suspension travel of difference.
    bool useDifferantial = true;
};

struct BusDriveState {
    Ref<RigidBody> rigid;
    bool canControl = true;       ///< The player drives.
    bool controlByOther = false;  ///< Another component writes `motorInput` and `steerInput`.
    float motorInput = 0;         ///< -1..1; below zero it brakes, and then reverses.
    float steerInput = 0;         ///< -1..1; positive is right.
    float boostInput = 1;
    bool mobileHandbrake = false;

    bool rwd = false;
    bool fwd = true;
    float defsteerAngle = 0;  ///< Degrees of lock at rest.
    float differantialRatioRight = 0;
    float differantialRatioLeft = 0;
    float differantialDifference = 0;
    float resetTime = 0;  ///< Seconds spent tipped over.
};

/// The wheels and the body, and how they are shown.
struct BusRunningGear {
    Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Ref<WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<Object>> ExtraRearWheelsTransform;
    std::vector<Ref<WheelCollider>> ExtraRearWheelsCollider;
    Ref<Object> SteeringWheel;  ///< In the cab; optional.
    Ref<Object> COM;            ///< Marks the centre of mass of a bus that has a `chassis`.
    Ref<Object> chassis;        ///< The model that leans; optional.
    int steeringAssistanceDivider = 5;
    float chassisVerticalLean = 4;
    float chassisHorizontalLean = 4;

    // Degrees.
    float driftAngle = 0;
    float _rotationValueFL = 0, _rotationValueFR = 0, _rotationValueRL = 0, _rotationValueRR = 0;
    std::vector<float> RotationValueExtra;
    float horizontalLean = 0;
    float verticalLean = 0;
};

/// Controls of the bus's own, which it reads in place of the input axes when `mobileController` is on.
struct BusOwnControls {
    bool mobileController = false;
    MobileGUIType _mobileControllerType = MobileGUIType::OverlayController;
    Ref<ZuvOverlayController> gasPedal, brakePedal, leftArrow, rightArrow, handbrakeGui, boostGui;
    Ref<ZuvUIController> gasPedalUI, brakePedalUI, leftArrowUI, rightArrowUI, handbrakeUI, boostUI;
    bool useAccelerometerForSteer = false;
    bool steeringWheelControl = false;
    float gyroTiltMultiplier = 2;
    bool demoGUI = false;
    std::shared_ptr<Texture> steeringWheelTexture;
    float steeringWheelMaximumsteerAngle = 180;
    float steeringWheelResetPosspeed = 200;  ///< Degrees a second.
    // Pixels from the lower left of the screen.
    float steeringWheelGuiScale = 256;
    float steeringWheelXOffset = 30;
    float steeringWheelYOffset = 30;

    Vec3 defbrakePedalPosition;
    Rect steeringWheelTextureRect;
    Vec2 steeringWheelPivotPos;
    Vec2 steeringWheelWheelCenter;
    float steeringWheelsteerAngle = 0;  ///< Degrees, anticlockwise.
    float steeringWheelOldAngle = 0;
    bool steeringWheelIsTouching = false;
    int touchId = -1;
    Vec2 touchPos;
};

/// Needle angles are in degrees, clockwise.
struct BusDashboard {
    bool dashBoard = false;
    DashboardType _dashboardType = DashboardType::CanvasDashboard;
    Ref<ZuvDashboardInputs> UIInputs, overlayInputs;
    Ref<Object> RPMNeedle, KMHNeedle, overlayRPMNeedle, overlayKMHNeedle;
    float minimumRPMNeedleAngle = 20;
    float maximumRPMNeedleAngle = 160;
    float minimumKMHNeedleAngle = -25;
    float maximumKMHNeedleAngle = 155;

    bool overlayDashboard = false;
    bool canvasDashboard = true;
    float RPMNeedleRotation = 0;
    float KMHNeedleRotation = 0;
    float smoothedNeedleRotation = 0;
};

}  // namespace nextstop
