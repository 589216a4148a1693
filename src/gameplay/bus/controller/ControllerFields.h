#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

// The fields of ZuvCarControllerV2, by job. Speeds are in its own unit: three for each metre a second.
namespace nextstop {

class AudioClip;
class AudioSource;
class Light;
class ParticleSystem;
class RigidBody;
class Texture;
class WheelCollider;
class ZuvDashboardInputs;
class ZuvOverlayController;
class ZuvUIController;

BOOST_DEFINE_ENUM_CLASS(MobileGUIType, OverlayController, UIController)
BOOST_DEFINE_ENUM_CLASS(DashboardType, CanvasDashboard, OverlayDashboard)
BOOST_DEFINE_ENUM_CLASS(WheelType, FWD, RWD)

/// What makes one bus drive unlike another.
struct BusTuning {
    WheelType _wheelTypeChoise = WheelType::FWD;
    float engineTorque = 2500;  ///< N m on each driven wheel, at the peak.
    float maxEngineRPM = 6000;
    float minEngineRPM = 1000;
    float maxspeed = 180;
    float brake = 4000;              ///< N m
    float steerAngle = 40;           ///< Degrees of lock; once driving, the lock at the present speed.
    float highspeedsteerAngle = 10;  ///< Degrees of lock from `highspeedsteerAngleAtspeed` up.
    float highspeedsteerAngleAtspeed = 100;
    float antiRoll = 10000;  ///< N for a whole suspension travel of difference.
    bool useDifferantial = true;
    bool autoReverse = false;
    bool automaticGear = true;
    int totalGears = 6;
    float gearShiftRate = 10;              ///< Engine revolutions for each of a wheel.
    std::vector<Curve> engineTorqueCurve;  ///< For each gear, the share of `engineTorque` by speed.
    std::vector<float> gearSpeed;          ///< For each gear, the speed at which it begins.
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
    float speed = 0;
    float acceleration = 0;   ///< m/s^2, forward.
    float lastVelocity = 0;   ///< m/s, forward.
    float defsteerAngle = 0;  ///< Degrees of lock at rest.
    float EngineRPM = 0;
    int currentGear = 0;
    bool changingGear = false;
    bool canGoReverseNow = false;
    bool reversing = false;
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

struct BusSounds {
    std::shared_ptr<AudioClip> engineClip, skidClip, engineStartClip;
    std::vector<std::shared_ptr<AudioClip>> crashClips, gearShiftingClips;
    float minEnginePitch = 0.8f;
    float maxEnginePitch = 2;
    int collisionForceLimit = 5;  ///< m/s above which a collision is a crash.

    Ref<AudioSource> engineSound, skidSound, engineStartSound, crashSound, gearShiftingSound;
};

struct BusEffects {
    std::vector<Ref<Light>> headLights, brakeLights, reverseLights;
    bool headLightsOn = false;
    Ref<Object> wheelSlipPrefab;  ///< Without it there is neither wheel smoke nor exhaust.
    Ref<ParticleSystem> normalExhaustGas, heavyExhaustGas;
    std::vector<Ref<ParticleSystem>> normalAdditionExhaustGas, heavyAdditionExhaustGas;
    float normalExhaustGasMinSpeed = 20;  ///< The exhaust shows below it.
    float heavyExhaustGasMinSpeed = 10;
    bool keepEmitNormalExhaust = false;

    std::string wheelSlipPrefabName;
    std::vector<Ref<ParticleSystem>> _wheelParticles;  ///< Front right, front left, rear right, rear left.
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
