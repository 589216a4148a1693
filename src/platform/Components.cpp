/*
 * Registers the platform's component types with a registry and starts the services that are needed
 * from the beginning. The two functions do not call each other, and neither keeps any state of its
 * own here.
 */
#include "platform/Components.h"

#include "platform/ads/AdEventDispatcher.h"
#include "platform/ads/SampleAd.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/EventSounds.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/device/Device.h"
#include "platform/physics/colliders/CharacterController.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/effects/Flare.h"
#include "platform/render/effects/GroundShadow.h"
#include "platform/render/effects/LightProjector.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/SkidTrail.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "platform/video/VideoPlayer.h"

namespace nextstop {

void RegisterPlatformComponents(TypeRegistry& types) {
    // audio, video
    types.Add<AudioListener>();
    types.Add<AudioService>();
    // StartLoop in the vehicle sounds adds components of this type while the game runs.
    types.Add<AudioSource>();
    types.Add<EventSounds>();
    types.Add<VideoPlayer>();

    // canvas
    RegisterCanvasComponents(types);

    // physics
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<MeshCollider>();
    // VehicleController gets or adds one of these when it is created.
    types.Add<RigidBody>();
    types.Add<SphereCollider>();
    types.Add<WheelCollider>();

    // render
    types.Add<Camera>();
    types.Add<Light>();
    types.Add<MeshRenderer>();
    types.Add<Sky>();
    types.Add<SpriteRenderer>();
    types.Add<Flare>();
    types.Add<GroundShadow>();
    types.Add<LightProjector>();
    types.Add<ParticleSystem>();
    types.Add<SkidTrail>();

    // animation
    types.Add<Animator>();

    // ads
    types.Add<AdEventDispatcher>();
    // LocalAdProvider requires this component on each object that it makes from an ad template.
    types.Add<SampleAd>();
}

void StartPlatformServices() {
    // An exception here leaves the preferences and the device untouched, as the calls run in order
    // and nothing catches it. LocalAdProvider reads its fill mode from the settings.
    Settings::Open();
    Preferences::Open();
    // The result is dropped: the call is made only so that the shared Device exists from now on.
    State<Device>();
}

}  // namespace nextstop
