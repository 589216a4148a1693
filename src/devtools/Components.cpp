#include "devtools/Components.h"

#include "devtools/scenes/SceneLoading.h"
#include "devtools/inspector/Inspector.h"

namespace nextstop {

void RegisterDevtoolsComponents(TypeRegistry& types) {
    // scenes
    types.Add<SceneLoading>();
    types.Add<SceneLoadingList>();
    // inspector
    types.Add<Inspector>();
}

}  // namespace nextstop
