#include "platform/Components.h"

#include "platform/physics/colliders/CharacterController.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/EventSounds.h"
#include "platform/scene/Component.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "platform/video/VideoPlayer.h"

namespace nextstop {

void RegisterPlatformComponents([[maybe_unused]] TypeRegistry& types) {
    // audio, video
    types.Add<AudioListener>();
    types.Add<AudioService>();
    types.Add<AudioSource>();
    types.Add<EventSounds>();
    types.Add<VideoPlayer>();

    // canvas

    // physics
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<RigidBody>();
    types.Add<SphereCollider>();
    types.Add<WheelCollider>();

    // render
}

void StartPlatformServices() {
    Settings::Open();
    Preferences::Open();
}

}  // namespace nextstop
