#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Object.h"

namespace nextstop {

class AudioClip;
class AudioSource;
struct WheelHit;

/// The bus's sounds: the engine and the tyres as loops, and a gear change, a start and a crash as single shots. Each
/// plays from a child of the bus and follows the game's sound switch.
struct BusSounds {
    std::shared_ptr<AudioClip> engineClip, skidClip, engineStartClip;
    std::vector<std::shared_ptr<AudioClip>> crashClips, gearShiftingClips;
    float minEnginePitch = 0.8f;
    float maxEnginePitch = 2;
    int collisionForceLimit = 5;  ///< m/s above which a collision is a crash.

    Ref<AudioSource> engineSound, skidSound, engineStartSound, crashSound, gearShiftingSound;

    /// A sound on a new child of `bus`.
    static AudioSource& Create(Object& bus, const std::string& audioName, float minDistance, float volume,
                               const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                               bool destroyAfterFinished);

    /// Starts the two loops, silent.
    void Initialize(Object& bus);
    void StartEngine(Object& bus);
    /// Each physics step while driven: `load` is the pedal's travel and `revs` the engine's place in its range.
    void Engine(float load, float revs);
    /// Each physics step while nobody drives.
    void FadeEngine();
    /// Each frame: squeals by the front right tyre's slips and the rear right's forward one. `bodySpeed` in m/s.
    void Skid(const WheelHit& front, float rearForwardSlip, float bodySpeed);
    void Gear(Object& bus);
    /// True, after sounding it, when the collision is hard enough to be a crash.
    bool Crash(Object& bus, const Collision& collision);
    /// Each frame, last: both loops are silent while game time stands still.
    void SilenceWhileFrozen();
};

}  // namespace nextstop
