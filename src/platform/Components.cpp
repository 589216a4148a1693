#include "platform/Components.h"

#include "platform/scene/Component.h"
#include "platform/store/Settings.h"

namespace nextstop {

void RegisterPlatformComponents([[maybe_unused]] TypeRegistry& types) {
    // audio

    // canvas

    // physics

    // render
}

void StartPlatformServices() {
    Settings::Open();
}

}  // namespace nextstop
