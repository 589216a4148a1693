#include "shell/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterShellComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
