#include "gameplay/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterGameplayComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
