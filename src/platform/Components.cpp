#include "platform/Components.h"

#include "platform/physics/colliders/CharacterController.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/scene/Component.h"
#include "platform/store/Settings.h"

namespace nextstop {

void RegisterPlatformComponents([[maybe_unused]] TypeRegistry& types) {
    // audio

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
}

}  // namespace nextstop
