#include "devtools/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterDevtoolsComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
