/*
 * Publishes the bus's members under fixed names, so that code working through the description can
 * reach them without knowing how the bus is put together. One function for each job lists a group
 * of fields, and Describe runs them all before it adds the computed values and the methods. Fields
 * inherited from the structs in ControllerFields.h are passed as plain member pointers, while
 * those inside the engine, gearbox, sounds and effects go through In, which hides the part:
 * "speed" stands for `engine.speed`. The names are strings apart from the identifiers, so renaming
 * a member in C++ leaves its published name as it was.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/bus/ZuvDashboardInputs.h"
#include "gameplay/controls/ZuvUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/reflect/RectCodec.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {
namespace {

using Bus = ZuvCarControllerV2;

/// A member of one of the bus's parts, named as if it were the bus's own.
template <auto part, auto member>
auto& In(Bus& bus) {
    // A pointer such as `&BusEngine::speed` cannot be applied to a bus, because the bus holds an
    // engine and does not derive from one. This takes the two steps in turn: `part` selects the
    // engine within the bus, then `member` selects the field within the engine. Both are template
    // arguments, so each pair makes a plain function of its own that needs no captured data and
    // can be passed by address. The result is a reference, so a write through it reaches the part
    // itself and not a copy.
    return (bus.*part).*member;
}

// Gathers what sets one bus apart from another, from three places: the bus's own BusTuning, its
// engine and its gearbox. The last two have no group of their own, so their settings are here and
// their running values are in DescribeDriveState. The two gear tables depend on `totalGears`. When
// the bus starts with a table of another length, for example five entries in `gearSpeed` for six
// gears, OnFirstFrame rebuilds the tables from `totalGears` and `maxspeed`, and the authored
// values are lost.
void DescribeTuning(Description<Bus>& d) {
    // The first argument of In must name the part that really holds the field, which the field's
    // name does not always suggest: `gearShiftRate` is in the engine, while `automaticGear` is in
    // the gearbox. `steerAngle` is also more than a setting, since it holds the lock at the
    // present speed once the bus drives; the authored value then lives on in `defsteerAngle`.
    d.Field("_wheelTypeChoise", &Bus::_wheelTypeChoise)
        .Field("engineTorque", &In<&Bus::engine, &BusEngine::engineTorque>)
        .Field("maxEngineRPM", &In<&Bus::engine, &BusEngine::maxEngineRPM>)
        .Field("minEngineRPM", &In<&Bus::engine, &BusEngine::minEngineRPM>)
        .Field("maxspeed", &In<&Bus::engine, &BusEngine::maxspeed>)
        .Field("brake", &Bus::brake)
        .Field("steerAngle", &Bus::steerAngle)
        .Field("highspeedsteerAngle", &Bus::highspeedsteerAngle)
        .Field("highspeedsteerAngleAtspeed", &Bus::highspeedsteerAngleAtspeed)
        .Field("antiRoll", &Bus::antiRoll)
        .Field("useDifferantial", &Bus::useDifferantial)
        .Field("autoReverse", &In<&Bus::engine, &BusEngine::autoReverse>)
        .Field("automaticGear", &In<&Bus::gearbox, &BusGearbox::automaticGear>)
        .Field("totalGears", &In<&Bus::gearbox, &BusGearbox::totalGears>)
        .Field("gearShiftRate", &In<&Bus::engine, &BusEngine::gearShiftRate>)
        .Field("engineTorqueCurve", &In<&Bus::gearbox, &BusGearbox::engineTorqueCurve>)
        .Field("gearSpeed", &In<&Bus::gearbox, &BusGearbox::gearSpeed>);
}

// Lists who drives the bus, the inputs they give and the values that follow from them. Several
// entries are derived, so a value put there before the first frame does not last: OnFirstFrame
// sets `rwd` and `fwd` from `_wheelTypeChoise` and `defsteerAngle` from `steerAngle`. To change
// those, change the setting they come from.
void DescribeDriveState(Description<Bus>& d) {
    // These two are Fields although KillOrStartEngine also changes `canControl` during play,
    // because they decide how a bus starts. With both false the bus is parked: OnFrame reads no
    // controls and OnPhysicsStep calls Idle in place of Engine. With `controlByOther` alone, the
    // engine runs on inputs written from outside.
    d.Field("canControl", &Bus::canControl)
        .Field("controlByOther", &Bus::controlByOther)
        .State("rigid", &Bus::rigid)
        .State("motorInput", &Bus::motorInput)
        .State("steerInput", &Bus::steerInput)
        .State("boostInput", &Bus::boostInput)
        .State("mobileHandbrake", &Bus::mobileHandbrake)
        .State("rwd", &Bus::rwd)
        .State("fwd", &Bus::fwd)
        .State("speed", &In<&Bus::engine, &BusEngine::speed>)
        .State("acceleration", &In<&Bus::engine, &BusEngine::acceleration>)
        .State("lastVelocity", &In<&Bus::engine, &BusEngine::lastVelocity>)
        .State("defsteerAngle", &Bus::defsteerAngle)
        .State("EngineRPM", &In<&Bus::engine, &BusEngine::EngineRPM>)
        .State("currentGear", &In<&Bus::gearbox, &BusGearbox::currentGear>)
        .State("changingGear", &In<&Bus::gearbox, &BusGearbox::changingGear>)
        .State("canGoReverseNow", &In<&Bus::engine, &BusEngine::canGoReverseNow>)
        .State("reversing", &In<&Bus::engine, &BusEngine::reversing>)
        .State("differantialRatioRight", &Bus::differantialRatioRight)
        .State("differantialRatioLeft", &Bus::differantialRatioLeft)
        .State("differantialDifference", &Bus::differantialDifference)
        .State("resetTime", &Bus::resetTime);
}

// Pairs the wheel models with the colliders that carry the bus. The four main colliders must be
// set before the bus runs, since steering and the dashboard use them without a test. The cab's
// steering wheel and the chassis may stay empty; without a chassis, OnFrame skips the body lean.
// `RotationValueExtra` gets one zero for each entry of `ExtraRearWheelsCollider` on the first
// frame, so colliders added to that list later have no rotation entry until the vector is resized.
void DescribeRunningGear(Description<Bus>& d) {
    d.Field("FrontLeftWheelTransform", &Bus::FrontLeftWheelTransform)
        .Field("FrontRightWheelTransform", &Bus::FrontRightWheelTransform)
        .Field("RearLeftWheelTransform", &Bus::RearLeftWheelTransform)
        .Field("RearRightWheelTransform", &Bus::RearRightWheelTransform)
        .Field("FrontLeftWheelCollider", &Bus::FrontLeftWheelCollider)
        .Field("FrontRightWheelCollider", &Bus::FrontRightWheelCollider)
        .Field("RearLeftWheelCollider", &Bus::RearLeftWheelCollider)
        .Field("RearRightWheelCollider", &Bus::RearRightWheelCollider)
        .Field("ExtraRearWheelsTransform", &Bus::ExtraRearWheelsTransform)
        .Field("ExtraRearWheelsCollider", &Bus::ExtraRearWheelsCollider)
        .Field("SteeringWheel", &Bus::SteeringWheel)
        .Field("COM", &Bus::COM)
        .Field("chassis", &Bus::chassis)
        .Field("steeringAssistanceDivider", &Bus::steeringAssistanceDivider)
        .Field("chassisVerticalLean", &Bus::chassisVerticalLean)
        .Field("chassisHorizontalLean", &Bus::chassisHorizontalLean)
        .State("driftAngle", &Bus::driftAngle)
        .State("_rotationValueFL", &Bus::_rotationValueFL)
        .State("_rotationValueFR", &Bus::_rotationValueFR)
        .State("_rotationValueRL", &Bus::_rotationValueRL)
        .State("_rotationValueRR", &Bus::_rotationValueRR)
        .State("RotationValueExtra", &Bus::RotationValueExtra)
        .State("horizontalLean", &Bus::horizontalLean)
        .State("verticalLean", &Bus::verticalLean);
}

// Keeps the material apart from the players: the clips, the pitch limits and `collisionForceLimit`
// are Fields to be set, and the five sounds that play them are State. Everything here lives in the
// `sounds` part, so each entry goes through In.
void DescribeSounds(Description<Bus>& d) {
    d.Field("engineClip", &In<&Bus::sounds, &BusSounds::engineClip>)
        .Field("skidClip", &In<&Bus::sounds, &BusSounds::skidClip>)
        .Field("engineStartClip", &In<&Bus::sounds, &BusSounds::engineStartClip>)
        .Field("crashClips", &In<&Bus::sounds, &BusSounds::crashClips>)
        .Field("gearShiftingClips", &In<&Bus::sounds, &BusSounds::gearShiftingClips>)
        .Field("minEnginePitch", &In<&Bus::sounds, &BusSounds::minEnginePitch>)
        .Field("maxEnginePitch", &In<&Bus::sounds, &BusSounds::maxEnginePitch>)
        .Field("collisionForceLimit", &In<&Bus::sounds, &BusSounds::collisionForceLimit>)
        .State("engineSound", &In<&Bus::sounds, &BusSounds::engineSound>)
        .State("skidSound", &In<&Bus::sounds, &BusSounds::skidSound>)
        .State("engineStartSound", &In<&Bus::sounds, &BusSounds::engineStartSound>)
        .State("crashSound", &In<&Bus::sounds, &BusSounds::crashSound>)
        .State("gearShiftingSound", &In<&Bus::sounds, &BusSounds::gearShiftingSound>);
}

// `wheelSlipPrefab` also acts as the switch for tyre smoke: OnFirstFrame calls SmokeInit, and
// OnPhysicsStep calls SmokeInstantiateRate, only when it is set. It should therefore be in place
// before the first frame, because setting it later starts the second call without the first having
// run.
void DescribeEffects(Description<Bus>& d) {
    d.Field("headLights", &In<&Bus::effects, &BusEffects::headLights>)
        .Field("brakeLights", &In<&Bus::effects, &BusEffects::brakeLights>)
        .Field("reverseLights", &In<&Bus::effects, &BusEffects::reverseLights>)
        .Field("headLightsOn", &In<&Bus::effects, &BusEffects::headLightsOn>)
        .Field("wheelSlipPrefab", &In<&Bus::effects, &BusEffects::wheelSlipPrefab>)
        .Field("normalExhaustGas", &In<&Bus::effects, &BusEffects::normalExhaustGas>)
        .Field("normalAdditionExhaustGas", &In<&Bus::effects, &BusEffects::normalAdditionExhaustGas>)
        .Field("normalExhaustGasMinSpeed", &In<&Bus::effects, &BusEffects::normalExhaustGasMinSpeed>)
        .Field("keepEmitNormalExhaust", &In<&Bus::effects, &BusEffects::keepEmitNormalExhaust>)
        .Field("heavyExhaustGas", &In<&Bus::effects, &BusEffects::heavyExhaustGas>)
        .Field("heavyAdditionExhaustGas", &In<&Bus::effects, &BusEffects::heavyAdditionExhaustGas>)
        .Field("heavyExhaustGasMinSpeed", &In<&Bus::effects, &BusEffects::heavyExhaustGasMinSpeed>)
        .State("wheelSlipPrefabName", &In<&Bus::effects, &BusEffects::wheelSlipPrefabName>)
        .State("_wheelParticles", &In<&Bus::effects, &BusEffects::_wheelParticles>);
}

// None of these controls matter for steering by the axes: OnFrame turns to them through
// ReadOwnControls only when the player has control and `mobileController` is on. The six controls
// appear twice, once for each type of `_mobileControllerType`, and the names ending in UI hold
// ZuvUIController references while the others hold ZuvOverlayController ones. The State entries at
// the end describe the drawn steering wheel and the touch that turns it.
void DescribeOwnControls(Description<Bus>& d) {
    d.Field("mobileController", &Bus::mobileController)
        .Field("_mobileControllerType", &Bus::_mobileControllerType)
        .Field("gasPedal", &Bus::gasPedal)
        .Field("brakePedal", &Bus::brakePedal)
        .Field("leftArrow", &Bus::leftArrow)
        .Field("rightArrow", &Bus::rightArrow)
        .Field("handbrakeGui", &Bus::handbrakeGui)
        .Field("boostGui", &Bus::boostGui)
        .Field("gasPedalUI", &Bus::gasPedalUI)
        .Field("brakePedalUI", &Bus::brakePedalUI)
        .Field("leftArrowUI", &Bus::leftArrowUI)
        .Field("rightArrowUI", &Bus::rightArrowUI)
        .Field("handbrakeUI", &Bus::handbrakeUI)
        .Field("boostUI", &Bus::boostUI)
        .Field("useAccelerometerForSteer", &Bus::useAccelerometerForSteer)
        .Field("steeringWheelControl", &Bus::steeringWheelControl)
        .Field("gyroTiltMultiplier", &Bus::gyroTiltMultiplier)
        .Field("demoGUI", &Bus::demoGUI)
        .Field("steeringWheelTexture", &Bus::steeringWheelTexture)
        .Field("steeringWheelMaximumsteerAngle", &Bus::steeringWheelMaximumsteerAngle)
        .Field("steeringWheelResetPosspeed", &Bus::steeringWheelResetPosspeed)
        .Field("steeringWheelXOffset", &Bus::steeringWheelXOffset)
        .Field("steeringWheelYOffset", &Bus::steeringWheelYOffset)
        .State("steeringWheelGuiScale", &Bus::steeringWheelGuiScale)
        .State("defbrakePedalPosition", &Bus::defbrakePedalPosition)
        .State("steeringWheelTextureRect", &Bus::steeringWheelTextureRect)
        .State("steeringWheelPivotPos", &Bus::steeringWheelPivotPos)
        .State("steeringWheelWheelCenter", &Bus::steeringWheelWheelCenter)
        .State("steeringWheelsteerAngle", &Bus::steeringWheelsteerAngle)
        .State("steeringWheelOldAngle", &Bus::steeringWheelOldAngle)
        .State("steeringWheelIsTouching", &Bus::steeringWheelIsTouching)
        .State("touchId", &Bus::touchId)
        .State("touchPos", &Bus::touchPos);
}

// Holds two complete sets of references, one for the canvas and one for the overlay, of which
// FeedDashboard uses a single set at a time. The choice is made from `_dashboardType` on the first
// frame and kept in `canvasDashboard` and `overlayDashboard`, so changing the type later does not
// switch the display. `dashBoard` is the main switch, and it is tested again on each frame.
void DescribeDashboard(Description<Bus>& d) {
    d.Field("dashBoard", &Bus::dashBoard)
        .Field("_dashboardType", &Bus::_dashboardType)
        .Field("UIInputs", &Bus::UIInputs)
        .Field("overlayInputs", &Bus::overlayInputs)
        .Field("RPMNeedle", &Bus::RPMNeedle)
        .Field("KMHNeedle", &Bus::KMHNeedle)
        .Field("overlayRPMNeedle", &Bus::overlayRPMNeedle)
        .Field("overlayKMHNeedle", &Bus::overlayKMHNeedle)
        .Field("minimumRPMNeedleAngle", &Bus::minimumRPMNeedleAngle)
        .Field("maximumRPMNeedleAngle", &Bus::maximumRPMNeedleAngle)
        .Field("minimumKMHNeedleAngle", &Bus::minimumKMHNeedleAngle)
        .Field("maximumKMHNeedleAngle", &Bus::maximumKMHNeedleAngle)
        .State("overlayDashboard", &Bus::overlayDashboard)
        .State("canvasDashboard", &Bus::canvasDashboard)
        .State("RPMNeedleRotation", &Bus::RPMNeedleRotation)
        .State("KMHNeedleRotation", &Bus::KMHNeedleRotation)
        .State("smoothedNeedleRotation", &Bus::smoothedNeedleRotation);
}

}  // namespace

// The methods are listed here and not in the functions above because many of them are private,
// such as ShiftGears and ChangingGear. As a member of the class, Describe may take their
// addresses, which a free function may not.
void ZuvCarControllerV2::Describe(Description<Bus>& d) {
    DescribeTuning(d);
    DescribeDriveState(d);
    DescribeRunningGear(d);
    DescribeSounds(d);
    DescribeEffects(d);
    DescribeOwnControls(d);
    DescribeDashboard(d);
    // "brakeInput" is a second name for the variable already listed as "mobileHandbrake", so a
    // write under either name shows under both. Below it, reading "RigidBody" calls Body(), which
    // may look up the body and store it in `rigid`. "_totalGears" is the index of the top gear and
    // not the count, since gears are numbered from 0: six gears give 5.
    d.State("brakeInput", &Bus::mobileHandbrake)
        .ReadOnly("RigidBody", &Bus::Body)
        .ReadOnly("forwardSpeed", &Bus::ForwardSpeed)
        .ReadOnly("wheelbase", &Bus::Wheelbase)
        .ReadOnly("_totalGears", [](Bus& bus) { return bus.gearbox.totalGears - 1; })
        .Method("EngineCurveInit", &Bus::EngineCurveInit)
        .Method("CheckEngineGearCheckArrayError", &Bus::CheckEngineGearCheckArrayError)
        .Method("KillOrStartEngine", &Bus::KillOrStartEngine)
        .Method("CreateAudioSource", &Bus::CreateAudioSource)
        .Method("CreateWheelColliders", &Bus::CreateWheelColliders)
        .Method("ChangingGear", &Bus::ChangingGear)
        .Method("ToggleParticle", &BusEffects::ToggleParticle);
    // The steps of a frame and of a physics step, for running one by hand.
    d.Method("KeyboardControlling", &Bus::KeyboardControlling)
        .Method("OverlayControlling", &Bus::OverlayControlling)
        .Method("UIControlling", &Bus::UIControlling)
        .Method("MobileSteeringInputs", &Bus::MobileSteeringInputs)
        .Method("SteeringWheelControlling", &Bus::SteeringWheelControlling)
        .Method("ShiftGears", &Bus::ShiftGears)
        .Method("ResetCar", &Bus::ResetCar)
        .Method("Lights", &Bus::Lights)
        .Method("WheelAlign", &Bus::WheelAlign)
        .Method("WheelCamber", &Bus::WheelCamber)
        .Method("Chassis", &Bus::Chassis)
        .Method("SoundsInitialize", &Bus::SoundsInitialize)
        .Method("StartEngineSound", &Bus::StartEngineSound)
        .Method("SkidAudio", &Bus::SkidAudio)
        .Method("SmokeInit", &Bus::SmokeInit)
        .Method("SmokeInstantiateRate", &Bus::SmokeInstantiateRate)
        .Method("Braking", &Bus::Braking)
        .Method("Differantial", &Bus::Differantial)
        .Method("AntiRollBars", &Bus::AntiRollBars)
        .Method("Engine", &Bus::Engine);
}

}  // namespace nextstop
