/*
 * Runs looping sounds whose pitch and volume are recomputed each frame from the vehicle's speed or
 * the rotor's power. The loops start once on the first frame and never stop here; silence is a
 * volume of zero.
 */
#include "gameplay/vehicles/VehicleAudio.h"

#include "core/sound/SoundSetting.h"
#include "core/time/TimeManager.h"
#include "gameplay/vehicles/Helicopter.h"
#include "gameplay/vehicles/VehicleController.h"
#include "platform/input/Input.h"

namespace nextstop {
namespace {

AudioSource& StartLoop(Object& owner, std::shared_ptr<AudioClip> clip, float spatialBlend, float pitch) {
    // Each call adds a new source to the owner, so two loops on one object keep separate pitch and
    // volume.
    auto& source = owner.Add<AudioSource>();
    SoundSetting::AdditionSoundAudio(source, true);
    source.clip = std::move(clip);
    source.loop = true;
    source.spatialBlend = spatialBlend;
    source.pitch = pitch;
    source.Play();
    return source;
}

}  // namespace

void AudioCtrl::Describe(Description<AudioCtrl>& d) {
    d.Field("lowClip", &AudioCtrl::lowClip)
        .Field("hightClip", &AudioCtrl::hightClip)
        .Field("motoPitch", &AudioCtrl::motoPitch)
        .Field("maxPitch", &AudioCtrl::maxPitch)
        .State("motoSound", &AudioCtrl::motoSound)
        .State("runSound", &AudioCtrl::runSound)
        .State("car", &AudioCtrl::car)
        .State("pitch", &AudioCtrl::pitch);
}

void AudioCtrl::OnFirstFrame() {
    motoSound = StartLoop(object(), lowClip, 0.5f, motoPitch);
    runSound = StartLoop(object(), hightClip, 0.5f, pitch);
    car = object().Require<VehicleController>();
}

void AudioCtrl::OnFrame() {
    const float delta = Clock::Delta();
    const bool driving = Input::Axis(car->ThrottleAxisName) != 0;
    // At 4 m/s the pitch is 0.4, and from 6 m/s on the default cap of 0.6 holds. With the throttle
    // released it sinks by 1 a second whatever the speed.
    pitch = driving ? Clamp(glm::length(car->rigibody->velocity) * 0.1f, 0, maxPitch) : MoveTowards(pitch, 0, delta);
    const float share = driving ? InverseLerp(0, maxPitch, pitch) : 0;
    // The two targets add up to 1: a pitch of 0.4 under a cap of 0.6 asks for 0.67 driving and
    // 0.33 idling.
    runSound->volume = MoveTowards(runSound->volume, share, delta);
    motoSound->volume = MoveTowards(motoSound->volume, 1 - share, delta);
    runSound->pitch = pitch;
    // This must come last, or the fades above would overwrite the silence.
    if (TimeManager::scale() == 0) runSound->volume = motoSound->volume = 0;
}

void HelicopterAudioCtrl::Describe(Description<HelicopterAudioCtrl>& d) {
    d.Field("audioClip", &HelicopterAudioCtrl::audioClip)
        .Field("effect3D", &HelicopterAudioCtrl::effect3D)
        .Field("helicopter", &HelicopterAudioCtrl::helicopter)
        .State("audioSound", &HelicopterAudioCtrl::audioSound);
}

void HelicopterAudioCtrl::OnFirstFrame() {
    if (!helicopter) helicopter = object().GetInParents<Helicopter>();
    audioSound = StartLoop(object(), audioClip, effect3D, 0);
    audioSound->volume = 0;
}

void HelicopterAudioCtrl::OnFrame() {
    // Full pitch and volume are reached at a power of about 0.83; a power of 0.5 gives 0.6.
    audioSound->pitch = Clamp01(helicopter->powerValue * 1.2f);
    audioSound->volume = TimeManager::scale() == 0 ? 0 : audioSound->pitch;
}

}  // namespace nextstop
