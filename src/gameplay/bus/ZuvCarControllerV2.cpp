/*
 * Runs the bus from its scene callbacks. The first frame turns the chosen drive and dashboard
 * types into flags and prepares sounds, controls and gear tables. After that, each frame reads the
 * controls and updates what is seen and heard, while each physics step works on the wheels. The
 * two share the bus's fields instead of passing arguments, so a physics step uses whatever inputs
 * the latest frame or another component left there.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"

#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {

void ZuvCarControllerV2::OnFirstFrame() {
    SoundsInitialize();
    fwd = _wheelTypeChoise == WheelType::FWD;
    rwd = _wheelTypeChoise == WheelType::RWD;
    canvasDashboard = _dashboardType == DashboardType::CanvasDashboard;
    overlayDashboard = _dashboardType == DashboardType::OverlayDashboard;
    OwnControlsInit();
    if (effects.wheelSlipPrefab) SmokeInit();

    // This is the clock's step and not the bus's own: 0.02 s makes 50 physics steps a second for
    // whatever runs on that clock.
    Clock::SetPhysicsStep(0.02f);
    Body().maxAngularVelocity = 5;
    RotationValueExtra.assign(ExtraRearWheelsCollider.size(), 0);
    // `steerAngle` changes with speed once the bus drives, so the lock at rest has to be copied
    // before that.
    defsteerAngle = steerAngle;
    // Authored gear tables are kept only if they fit `totalGears`; otherwise they are rebuilt.
    if (gearbox.gearSpeed.empty() || CheckEngineGearCheckArrayError()) EngineCurveInit();
}

void ZuvCarControllerV2::OnFrame() {
    if (IsDriven()) {
        // A driven bus without `canControl` is under `controlByOther`: another component writes
        // the inputs, and reading the axes here would overwrite them.
        if (!canControl) {
            MobileSteeringInputs();
        } else if (mobileController) {
            ReadOwnControls();
        } else {
            KeyboardControlling();
        }
        Lights();
        ResetCar();
        ShiftGears();
    }
    WheelAlign();
    SkidAudio();
    WheelCamber();
    if (chassis) Chassis();
    if (dashBoard && IsDriven()) FeedDashboard();
    sounds.SilenceWhileFrozen();
}

void ZuvCarControllerV2::OnPhysicsStep() {
    Braking();
    Differantial();
    AntiRollBars();
    if (effects.wheelSlipPrefab) SmokeInstantiateRate();
    if (IsDriven()) {
        Engine();
    } else {
        Idle();
    }
}

void ZuvCarControllerV2::KeyboardControlling() {
    motorInput = Input::Axis("Vertical");
    // A gear change cuts the throttle but not the brake: 0.8 becomes 0, while -0.6 stays.
    if (gearbox.changingGear) motorInput = Clamp(motorInput, -1, 0);
    // A tilted phone gives the axis up to twice the keys' travel: it reaches the lock sooner, never beyond.
    steerInput = Clamp(Lerp(steerInput, Input::Axis("Horizontal"), Clock::Delta() * 10), -1, 1);
    boostInput = Input::Button("Fire2") ? 1.25f : 1;
    Steer(steerAngle * steerInput);
}

void ZuvCarControllerV2::Steer(float degrees) {
    FrontLeftWheelCollider->steerAngle = degrees;
    FrontRightWheelCollider->steerAngle = degrees;
}

void ZuvCarControllerV2::ResetCar() {
    constexpr float kPatience = 4;  // s
    constexpr float kLift = 3;      // m
    if (engine.speed >= 5 || rigid->isKinematic) return;
    for (const int rollThenPitch : {2, 0}) {
        const float angle = transform().Angles()[rollThenPitch];
        // Angles run from 0 to 360, so a lean of -70 degrees reads 290 and counts as tipped, while
        // -30 reads 330 and does not.
        if (angle <= 60 || angle >= 300) continue;
        resetTime += Clock::Delta();
        if (resetTime <= kPatience) continue;
        transform().SetPose(transform().Position() + kUp * kLift, FromEuler({}));
        resetTime = 0;
    }
}

void ZuvCarControllerV2::KillOrStartEngine(int i) {
    canControl = i != 0;
    if (canControl) StartEngineSound();
}

// Fetches the body on first use, so it works before the first frame. ResetCar reads `rigid`
// directly and relies on OnFirstFrame having called this.
RigidBody& ZuvCarControllerV2::Body() {
    if (!rigid) rigid = object().Require<RigidBody>();
    return *rigid;
}

float ZuvCarControllerV2::ForwardSpeed() {
    // Taking the velocity along the bus's own forward axis leaves out sideways sliding.
    return transform().DirectionToLocal(Body().velocity).z;
}

float ZuvCarControllerV2::Wheelbase() const {
    return glm::distance(FrontLeftWheelCollider->transform().Position(), RearLeftWheelCollider->transform().Position());
}

std::array<WheelCollider*, 4> ZuvCarControllerV2::Wheels() const {
    return {&*FrontRightWheelCollider, &*FrontLeftWheelCollider, &*RearRightWheelCollider, &*RearLeftWheelCollider};
}

}  // namespace nextstop
