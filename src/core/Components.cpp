#include "core/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterCoreComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
