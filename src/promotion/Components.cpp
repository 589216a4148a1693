#include "promotion/Components.h"

#include "platform/scene/Component.h"

namespace nextstop {

void RegisterPromotionComponents([[maybe_unused]] TypeRegistry& types) {
    // By folder.
}

}  // namespace nextstop
