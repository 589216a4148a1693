/*
 * Runs the bus's sounds on sources that sit on child objects. The two loops are created once by
 * Initialize and from then on only have their volume or pitch changed; until then the methods that
 * steer them do nothing. The single shots each get a new child that is destroyed after the length
 * of its clip. SilenceWhileFrozen overwrites the volumes that Engine and Skid set, so it has to
 * run after them.
 */
#include "gameplay/bus/parts/BusSounds.h"

#include "core/sound/SoundSetting.h"
#include "core/time/TimeManager.h"
#include "gameplay/bus/WheelSkidmarks.h"
#include "platform/app/Random.h"
#include "platform/audio/AudioSource.h"

namespace nextstop {
namespace {

// The list must not be empty; Gear and Crash check that before they call.
const std::shared_ptr<AudioClip>& AnyOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

// Covers a share of the remaining gap on each call: at rate 5 and a step of 0.02 s, a tenth of it.
void Approach(AudioSource& source, float volume, float pitch, float rate) {
    source.volume = Lerp(source.volume, volume, Clock::Delta() * rate);
    source.pitch = Lerp(source.pitch, pitch, Clock::Delta() * rate);
}

}  // namespace

AudioSource& BusSounds::Create(Object& bus, const std::string& audioName, float minDistance, float volume,
                               const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                               bool destroyAfterFinished) {
    Object& holder = Object::Create(audioName, &bus);
    auto& source = holder.Add<AudioSource>();
    SoundSetting::AdditionSoundAudio(source, true);
    source.minDistance = minDistance;
    source.volume = volume;
    source.clip = audioClip;
    source.loop = loop;
    source.spatialBlend = 1;
    if (playNow) source.Play();
    // Without a clip there is no length to wait for, so the holder stays.
    if (destroyAfterFinished && audioClip) Destroy(holder, audioClip->Length());
    return source;
}

void BusSounds::Initialize(Object& bus) {
    engineSound = Create(bus, "engineSound", 2, 0, engineClip, true, true, false);
    skidSound = Create(bus, "skidSound", 2, 0, skidClip, true, true, false);
}

void BusSounds::StartEngine(Object& bus) {
    engineStartSound = Create(bus, "engineStartAudio", 3, 0, engineStartClip, false, true, true);
}

void BusSounds::Engine(float load, float revs) {
    // The clamp keeps the engine audible with the pedal released; by default, revs of 0.5 aim at a
    // pitch of 1.4.
    if (engineSound) Approach(*engineSound, Clamp(load, 0.35f, 0.85f), Lerp(minEnginePitch, maxEnginePitch, revs), 5);
}

void BusSounds::FadeEngine() {
    if (engineSound) Approach(*engineSound, 0, 0, 1);
}

void BusSounds::Skid(const WheelHit& front, float rearForwardSlip, float bodySpeed) {
    if (!skidSound) return;
    const float rearSlip = std::abs(rearForwardSlip);
    if ((IsSkidding(front) || rearSlip > kForwardSkid) && bodySpeed > 1) {
        // Sideways slip counts in full and forward slip by a quarter: 0.3 sideways with 0.2
        // forward at front and rear gives 0.3 + 0.4 / 4 = 0.4.
        skidSound->volume = Clamp01(std::abs(front.sidewaysSlip) + (std::abs(front.forwardSlip) + rearSlip) / 4);
    } else {
        // Fades evenly instead of cutting off, from full volume to silence in one second.
        skidSound->volume = Clamp01(skidSound->volume - Clock::Delta());
    }
}

void BusSounds::Gear(Object& bus) {
    if (gearShiftingClips.empty()) return;
    gearShiftingSound = Create(bus, "gearShiftingAudio", 13, 0.3f, AnyOf(gearShiftingClips), false, true, true);
}

bool BusSounds::Crash(Object& bus, const Collision& collision) {
    // With no crash clips even a hard hit returns false, so the result also depends on the sounds
    // being set up.
    if (collision.other->object().name == "good" || collision.contacts.empty() || crashClips.empty()) return false;
    if (glm::length(collision.relativeVelocity) <= collisionForceLimit) return false;
    if (&collision.own->object() == bus.Parent()) return false;
    crashSound = Create(bus, "crashSound", 13, 1, AnyOf(crashClips), false, true, true);
    return true;
}

void BusSounds::SilenceWhileFrozen() {
    if (TimeManager::scale() != 0 || !engineSound) return;
    engineSound->volume = 0;
    if (skidSound) skidSound->volume = 0;
}

}  // namespace nextstop
