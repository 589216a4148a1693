/*
 * Runs a fade as one routine on its own canvas: cover, act, hold, uncover, destroy. DoFade and
 * DoChangeScene share Begin and differ in the member function they pass for the covered moment,
 * which sends a message or loads a scene. Both fill in the data for that moment after Begin has
 * started the routine.
 */
#include "core/flow/FadeEffect.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

void FadeEffect::Describe(Description<FadeEffect>& d) {
    d.Field("fader", &FadeEffect::fader);
    d.State("mobj", &FadeEffect::mobj)
        .State("mfun", &FadeEffect::mfun)
        .State("ftime", &FadeEffect::ftime)
        .State("keeptime", &FadeEffect::keeptime)
        .State("SceneName", &FadeEffect::SceneName)
        .State("single", &FadeEffect::single)
        .State("LastSceneName", &FadeEffect::LastSceneName);
    d.Method("DoFade", &FadeEffect::DoFade).Method("DoChangeScene", &FadeEffect::DoChangeScene);
}

Ref<FadeEffect>& FadeEffect::single() {
    return InstanceSlot<FadeEffect>();
}

std::string& FadeEffect::LastSceneName() {
    struct Last {
        std::string name;
    };
    return State<Last>().name;
}

void FadeEffect::DoFade(float ftime, Object* messobj, const std::string& messfun, float keeptime) {
    if (FadeEffect* fade = Begin(ftime, keeptime, &FadeEffect::TellTarget)) {
        fade->mobj = messobj;
        fade->mfun = messfun;
    }
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (FadeEffect* fade = Begin(ftime, keeptime, &FadeEffect::LoadScene)) {
        // The routine runs on this object, so it must survive the load to fade back out.
        fade->object().KeepAcrossScenes();
        fade->SceneName = sceneName;
        // Read now, while the scene being left is still the active one.
        LastSceneName() = Scenes::ActiveName();
    }
}

FadeEffect* FadeEffect::Begin(float ftime, float keeptime, void (FadeEffect::*whenCovered)()) {
    if (single()) return nullptr;
    auto& fade = Instantiate("FadeCanvas").Require<FadeEffect>();
    // Filled before the routine starts, so a second request in the same frame is already refused.
    single() = fade;
    fade.ftime = ftime;
    fade.keeptime = keeptime;
    fade.fader->color = kClear;
    fade.StartRoutine(fade.Play(whenCovered));
    return &fade;
}

// A routine and not a tween: a scene change kills every tween, and would leave this cover up for good.
Routine FadeEffect::Play(void (FadeEffect::*whenCovered)()) {
    co_await FadeTo(1);
    (this->*whenCovered)();
    co_await Wait::RealSeconds(keeptime);
    co_await FadeTo(0);
    Destroy(object());
}

Routine FadeEffect::FadeTo(float alpha) {
    while (fader->color.a != alpha) {
        // Waiting comes before the first change, so even a fade of zero seconds gives the callers
        // of Begin time to set the target or scene name.
        co_await Wait::NextFrame();
        float& opacity = fader->color.a;
        // With ftime 0.5, a frame of 0.1 s moves the opacity by 0.2. MoveTowards stops exactly on
        // the target, which ends the loop; a time of zero jumps there without dividing.
        opacity = ftime > 0 ? MoveTowards(opacity, alpha, Clock::RealDelta() / ftime) : alpha;
    }
}

void FadeEffect::TellTarget() {
    // With no target the error is logged and the routine goes on, so the cover still lifts.
    if (mobj) {
        mobj->Send(mfun);
    } else {
        Log::Error("The fade has no object to send \"{}\" to", mfun);
    }
}

void FadeEffect::LoadScene() {
    Scenes::Load(SceneName);
}

}  // namespace nextstop
