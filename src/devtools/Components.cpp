#include "devtools/Components.h"

#include "devtools/inspector/Inspector.h"
#include "devtools/scenes/SceneLoading.h"

namespace nextstop {

void RegisterDevtoolsComponents(TypeRegistry& types) {
    // scenes
    types.Add<SceneLoading>();
    types.Add<SceneLoadingList>();
    // inspector
    types.Add<Inspector>();
}

}  // namespace nextstop
