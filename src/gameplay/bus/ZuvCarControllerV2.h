#pragma once

#include "gameplay/bus/controller/ControllerFields.h"
#include "gameplay/bus/parts/BusEffects.h"
#include "gameplay/bus/parts/BusEngine.h"
#include "gameplay/bus/parts/BusGearbox.h"
#include "gameplay/bus/parts/BusSounds.h"
#include "platform/gui/Gui.h"
#include "platform/physics/Listeners.h"

namespace nextstop {

/// Drives a bus: turns the input axes into torque, braking and steering at its four wheel colliders, and shows and
/// plays the result. Its engine, gearbox, sounds and effects are parts of their own (parts/); the rest of its jobs
/// each have a file in controller/.
class ZuvCarControllerV2 : public Component,
                           public CollisionListener,
                           public GuiClient,
                           public BusTuning,
                           public BusDriveState,
                           public BusRunningGear,
                           public BusOwnControls,
                           public BusDashboard {
public:
    static void Describe(Description<ZuvCarControllerV2>& d);

    /// `speed`, `maxspeed` and `gearSpeed` count this many for each metre a second.
    static constexpr float kSpeedUnits = BusEngine::kSpeedUnits;

    BusEngine engine;
    BusGearbox gearbox;
    BusSounds sounds;
    BusEffects effects;

    /// Rebuilds the gear tables from `totalGears` and `maxspeed`, and goes back to the first gear.
    void EngineCurveInit();
    /// True when a gear table does not have `totalGears` entries.
    bool CheckEngineGearCheckArrayError() const;
    /// 0 takes control away from the player; anything else gives it back.
    void KillOrStartEngine(int i);
    /// A sound on a new child object, which follows the game's sound switch.
    AudioSource& CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                   const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                                   bool destroyAfterFinished);
    /// For authoring: gives each of the four wheel models a wheel collider.
    void CreateWheelColliders();

    RigidBody& Body();
    /// m/s; negative backwards.
    float ForwardSpeed();
    /// m
    float Wheelbase() const;

    void OnCreate() override { ShowGui(*this); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnGui(Gui& gui) override;

private:
    bool IsDriven() const { return canControl || controlByOther; }
    /// Front right, front left, rear right, rear left.
    std::array<WheelCollider*, 4> Wheels() const;
    void KeyboardControlling();
    void Steer(float degrees);
    void ResetCar();

    // Drive.cpp
    void Braking();
    void SetBrakes(float front, float rear);
    void Differantial();
    void AntiRollBars();
    void Engine();
    void DriveAxle(WheelCollider& left, WheelCollider& right);
    void Idle();

    // Gearbox.cpp
    void ShiftGears();
    Routine ChangingGear(int gear);

    // RunningGear.cpp
    void WheelAlign();
    void WheelCamber();
    void Chassis();

    // Sounds.cpp and Effects.cpp: what the parts need from the bus.
    void SoundsInitialize();
    void StartEngineSound();
    void SkidAudio();
    void Lights();
    void SmokeInit();
    void SmokeInstantiateRate();

    // OwnControls.cpp
    void OwnControlsInit();
    void ReadOwnControls();
    void OverlayControlling();
    void UIControlling();
    void MobileSteeringInputs();
    void SteeringWheelControlling();

    // Dashboard.cpp
    void FeedDashboard();
    void DrawReadOuts(Gui& gui);
};

}  // namespace nextstop
