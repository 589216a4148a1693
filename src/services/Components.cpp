#include "services/Components.h"

#include "services/rewards/SDKComponent.h"

namespace nextstop {

void RegisterServicesComponents(TypeRegistry& types) {
    // rewards
    types.Add<SDKComponent>();
}

}  // namespace nextstop
