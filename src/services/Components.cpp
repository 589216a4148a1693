#include "services/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterServicesComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
