#include "core/sound/SoundSetting.h"
#include "core/time/TimeManager.h"
#include "gameplay/bus/WheelSkidmarks.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/app/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

const std::shared_ptr<AudioClip>& AnyOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void Approach(AudioSource& source, float volume, float pitch, float rate) {
    source.volume = Lerp(source.volume, volume, Clock::Delta() * rate);
    source.pitch = Lerp(source.pitch, pitch, Clock::Delta() * rate);
}

}  // namespace

AudioSource& ZuvCarControllerV2::CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                                   const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                                                   bool destroyAfterFinished) {
    Object& holder = Object::Create(audioName, &object());
    auto& source = holder.Add<AudioSource>();
    SoundSetting::AdditionSoundAudio(source, true);
    source.minDistance = minDistance;
    source.volume = volume;
    source.clip = audioClip;
    source.loop = loop;
    source.spatialBlend = 1;
    if (playNow) source.Play();
    if (destroyAfterFinished && audioClip) Destroy(holder, audioClip->Length());
    return source;
}

void ZuvCarControllerV2::SoundsInitialize() {
    engineSound = CreateAudioSource("engineSound", 2, 0, engineClip, true, true, false);
    skidSound = CreateAudioSource("skidSound", 2, 0, skidClip, true, true, false);
}

void ZuvCarControllerV2::StartEngineSound() {
    engineStartSound = CreateAudioSource("engineStartAudio", 3, 0, engineStartClip, false, true, true);
}

void ZuvCarControllerV2::EngineAudio() {
    if (!engineSound) return;
    const float load = reversing ? std::abs(motorInput) : motorInput;
    Approach(*engineSound, Clamp(load, 0.35f, 0.85f), Lerp(minEnginePitch, maxEnginePitch, Revs()), 5);
}

void ZuvCarControllerV2::FadeEngineAudio() {
    if (engineSound) Approach(*engineSound, 0, 0, 1);
}

void ZuvCarControllerV2::SkidAudio() {
    if (!skidSound) return;
    const WheelHit front = HitOf(*FrontRightWheelCollider);
    const float rearSlip = std::abs(HitOf(*RearRightWheelCollider).forwardSlip);
    if ((IsSkidding(front) || rearSlip > kForwardSkid) && glm::length(rigid->velocity) > 1) {
        skidSound->volume = Clamp01(std::abs(front.sidewaysSlip) + (std::abs(front.forwardSlip) + rearSlip) / 4);
    } else {
        skidSound->volume = Clamp01(skidSound->volume - Clock::Delta());
    }
}

void ZuvCarControllerV2::GearAudio() {
    if (gearShiftingClips.empty()) return;
    gearShiftingSound = CreateAudioSource("gearShiftingAudio", 13, 0.3f, AnyOf(gearShiftingClips), false, true, true);
}

void ZuvCarControllerV2::SilenceWhileFrozen() {
    if (TimeManager::scale() != 0 || !engineSound) return;
    engineSound->volume = 0;
    if (skidSound) skidSound->volume = 0;
}

void ZuvCarControllerV2::OnCollisionEnter(const Collision& collision) {
    if (collision.other->object().name == "good" || collision.contacts.empty() || crashClips.empty()) return;
    if (glm::length(collision.relativeVelocity) <= collisionForceLimit) return;
    if (&collision.own->object() == object().Parent()) return;
    crashSound = CreateAudioSource("crashSound", 13, 1, AnyOf(crashClips), false, true, true);
    Notifications::Post(this, "HitSomeThing");
}

}  // namespace nextstop
