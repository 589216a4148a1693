#include "core/Components.h"

#include "core/data/Main.h"
#include "core/sound/BGMStayCtrl.h"
#include "core/sound/SoundSetting.h"
#include "core/time/TimeFreezer.h"
#include "core/time/TimeManager.h"

namespace nextstop {

void RegisterCoreComponents(TypeRegistry& types) {
    // data
    types.Add<Main>();

    // time
    types.Add<TimeManager>();
    types.Add<TimeFreezer>();

    // sound
    types.Add<BGMStayCtrl>();
    types.Add<SoundSetting>();
}

}  // namespace nextstop
