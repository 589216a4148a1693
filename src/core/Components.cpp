/*
 * Enters the component types of core into the type registry, grouped by the folder they live in. A
 * new component of core needs its own line here.
 */
#include "core/Components.h"

#include "core/data/Main.h"
#include "core/flow/ChangeScene.h"
#include "core/flow/FadeEffect.h"
#include "core/flow/Loading.h"
#include "core/flow/SceneChanger.h"
#include "core/sound/BGMStayCtrl.h"
#include "core/sound/SoundSetting.h"
#include "core/time/TimeFreezer.h"
#include "core/time/TimeManager.h"
#include "core/util/CorvialMethod.h"

namespace nextstop {

void RegisterCoreComponents(TypeRegistry& types) {
    // data
    types.Add<GameDataExtensions>();
    types.Add<Main>();

    // time
    types.Add<TimeManager>();
    types.Add<TimeFreezer>();

    // sound
    types.Add<BGMStayCtrl>();
    types.Add<SoundSetting>();

    // flow
    types.Add<ChangeScene>();
    types.Add<FadeEffect>();
    types.Add<Loading>();
    // Has no include of its own name above; its declaration comes in through one of the other
    // headers.
    types.Add<LoadingAnimate>();
    types.Add<SceneChanger>();

    // util
    types.Add<CorvialMethod>();
}

}  // namespace nextstop
