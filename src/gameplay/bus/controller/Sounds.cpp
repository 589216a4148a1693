/*
 * Gives `sounds` the bus's object and the wheel and collision data it plays from.
 * `SoundsInitialize` and `StartEngineSound` pass the object that the sources are created for.
 */
#include "gameplay/bus/WheelSkidmarks.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/scene/Notifications.h"

namespace nextstop {

AudioSource& ZuvCarControllerV2::CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                                   const std::shared_ptr<AudioClip>& audioClip, bool loop, bool playNow,
                                                   bool destroyAfterFinished) {
    return BusSounds::Create(object(), audioName, minDistance, volume, audioClip, loop, playNow, destroyAfterFinished);
}

void ZuvCarControllerV2::SoundsInitialize() {
    sounds.Initialize(object());
}

void ZuvCarControllerV2::StartEngineSound() {
    sounds.StartEngine(object());
}

void ZuvCarControllerV2::SkidAudio() {
    // The right-hand wheels speak for the bus: the full contact of the front one, but just the
    // forward slip of the rear one.
    sounds.Skid(HitOf(*FrontRightWheelCollider), HitOf(*RearRightWheelCollider).forwardSlip,
                glm::length(rigid->velocity));
}

void ZuvCarControllerV2::OnCollisionEnter(const Collision& collision) {
    // Listeners hear of a hit when `Crash` returns true, not at every contact.
    if (sounds.Crash(object(), collision)) Notifications::Post(this, "HitSomeThing");
}

}  // namespace nextstop
