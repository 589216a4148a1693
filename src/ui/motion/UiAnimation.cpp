/*
 * Steps through a list of sprites on an image, with callbacks on chosen frames and at the end.
 * PlayFrom switches playing on, OnFrame gathers time and moves curFrame, and Play shows the sprite
 * or, past the last one, starts another pass or stops. All of them depend on doPlay: while it is
 * false OnFrame does nothing and Play shows no sprite.
 */
#include "ui/motion/UiAnimation.h"

#include "core/time/TimeManager.h"
#include "core/util/CorvialMethod.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void UiAnimation::Describe(Description<UiAnimation>& d) {
    d.Field("movieName", &UiAnimation::movieName)
        .Field("lSprites", &UiAnimation::lSprites)
        .Field("fSep", &UiAnimation::fSep)
        .Field("aotoPlay", &UiAnimation::aotoPlay)
        .Field("loop", &UiAnimation::loop)
        .Field("SetNativeSize", &UiAnimation::SetNativeSize)
        .Field("oldTimeScale", &UiAnimation::oldTimeScale)
        .Field("_particleSystem", &UiAnimation::_particleSystem)
        .Field("hideWhenStop", &UiAnimation::hideWhenStop);
    d.State("_loop", &UiAnimation::_loop)
        .State("doPlay", &UiAnimation::doPlay)
        .State("shower", &UiAnimation::shower)
        .State("curFrame", &UiAnimation::curFrame)
        .State("fDelta", &UiAnimation::fDelta)
        .ReadOnly("process", &UiAnimation::process)
        .ReadOnly("FrameCount", &UiAnimation::FrameCount)
        .ReadOnly("showerWidth", &UiAnimation::showerWidth)
        .ReadOnly("showerHeight", &UiAnimation::showerHeight);
    d.Method("StartPlay", &UiAnimation::StartPlay)
        .Method("Play", &UiAnimation::Play)
        .Method("PlayOnce", [](UiAnimation& self) { self.PlayOnce(); })
        .Method("PlayOnce", Overload<bool>(&UiAnimation::PlayOnce))
        .Method("PlayOnce",
                [](UiAnimation& self, Value /*backAction*/, bool finishShow) { self.PlayOnce({}, finishShow); })
        .Method("StopPlay", &UiAnimation::StopPlay)
        .Method("Puase", &UiAnimation::Puase)
        .Method("InvokeRealTime", &UiAnimation::InvokeRealTime)
        .Method("SortSprite", &UiAnimation::SortSprite);
}

void UiAnimation::OnCreate() {
    shower = object().Get<Image>();
    // Counts down in place of `loop`, which stays as the setting to refill it from.
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::OnFirstFrame() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::OnFrame() {
    if (!doPlay) return;
    fDelta += TimeManager::scale() != 0 ? Clock::Delta() : Clock::RealDelta();
    // One sprite at most is passed in a frame, and the time left over is dropped. With fSep at
    // 0.083 and frames of 0.05 s, the sprite changes at every second frame, after 0.1 s.
    if (fDelta <= fSep) return;
    fDelta = 0;
    // curFrame moves before Play judges it, so after the final stop it equals FrameCount() and
    // `process` reads 1.
    Play(++curFrame);
}

void UiAnimation::PlayFrom(int frame) {
    if (lSprites.empty()) return;
    doPlay = true;
    shower->SetEnabled(true);
    Play(frame);
}

void UiAnimation::Play(int iFrame) {
    if (iFrame >= FrameCount()) {
        // With _loop at 2 the end is passed twice, leaving 1 and then 0, and the third time stops:
        // three passes. The count is refilled before StopPlay, so a run begun by the finish
        // callback has it in full.
        if (_loop <= 0 || lSprites.empty()) {
            _loop = loop;
            return StopPlay();
        }
        --_loop;
        iFrame = 0;
    }
    if (!doPlay || iFrame < 0) return;

    curFrame = iFrame;
    shower->sprite = lSprites[iFrame];
    if (SetNativeSize) shower->SetNativeSize();
    if (const auto events = dMovieEvents.find(iFrame); events != dMovieEvents.end()) {
        // Goes through a copy, so a callback may register or unregister events for this frame. One
        // that is removed meanwhile still runs this time.
        for (const delegateMovieEvent& event : std::vector(events->second)) (*event)();
    }
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    hideWhenStop = !finishShow;
    finishAction = std::move(backAction);
    PlayFrom(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    loop = 1;
    PlayFrom(0);
    if (autoDestory)
        Tweens::DelayedCall(*this, fSep * static_cast<float>(FrameCount()), [this] { DestroyNow(object()); });
}

void UiAnimation::StopPlay() {
    // Cleared before the callback below, which may start a new run that sets it again.
    doPlay = false;
    if (hideWhenStop) nextstop::SetEnabled(shower, false);
    // A copy, since it may start the next run with another callback.
    if (const auto finish = finishAction) finish();
}

// The name is taken by value because the routine can outlive the caller's string while it waits.
Routine UiAnimation::SendLater(std::string functionName, float delay) {
    if (delay > 0) co_await Wait::RealSeconds(delay);
    object().Send(functionName);
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    std::vector<delegateMovieEvent>& events = dMovieEvents[frame];
    // Compares pointers, not what they call, and removes one entry; an event registered twice must
    // be unregistered twice.
    if (const auto found = std::ranges::find(events, delEvent); found != events.end()) events.erase(found);
}

void UiAnimation::SortSprite() {
    // An empty slot in the list sorts as an empty name instead of being dereferenced.
    std::ranges::sort(lSprites, CorvialMethod::NameComesBefore,
                      [](const auto& sprite) { return sprite ? sprite->name : ""; });
}

}  // namespace nextstop
