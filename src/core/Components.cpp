#include "core/Components.h"

#include "core/data/Main.h"
#include "core/time/TimeFreezer.h"
#include "core/time/TimeManager.h"

namespace nextstop {

void RegisterCoreComponents(TypeRegistry& types) {
    // data
    types.Add<Main>();

    // time
    types.Add<TimeManager>();
    types.Add<TimeFreezer>();
}

}  // namespace nextstop
