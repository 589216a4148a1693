#include "ui/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterUiComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
