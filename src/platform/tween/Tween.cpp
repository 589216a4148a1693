/*
 * Implements the handle through which a timeline is set up and controlled. The changes go through
 * With, which does nothing when the timeline is gone or has ended, and returns the handle so that
 * calls can be chained. Append and Join fill a sequence by way of AddPart, which hands the part
 * over to the sequence and stretches the sequence's duration to cover it.
 */
#include "platform/scene/Event.h"
#include "platform/tween/Timeline.h"

namespace nextstop {
namespace {

void AddPart(Timeline& sequence, const std::shared_ptr<Timeline>& part, double start) {
    if (!part) return;
    part->nested = true;
    // An endless part would make the sequence infinitely long, so kLoopForever becomes a single
    // pass here.
    part->loops = std::max(part->loops, 1);
    sequence.parts.push_back({start, part});
    // A joined part may be shorter than what is already there: 1 second joined to 2 seconds leaves
    // the duration at 2, where the next Append starts. The length is read now, so later changes to
    // the part's delay or loops are not counted.
    sequence.duration = std::max(sequence.duration, start + part->Length());
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the timeline in memory while the change runs, even if a callback
    // lets go of it elsewhere.
    if (const auto timeline = timeline_.lock(); timeline && timeline->IsAlive()) change(*timeline);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    return With([=](Timeline& timeline) { timeline.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([=](Timeline& timeline) {
        timeline.loops = count;
        timeline.loopType = type;
    });
}

Tween Tween::Eased(Ease ease) const {
    return With([=](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    // Capturing by reference and moving is sound because With runs the change before it returns,
    // and at most once.
    return With([&](Timeline& timeline) { timeline.curve = std::move(curve); });
}

Tween Tween::RealTime(bool realTime) const {
    return With([=](Timeline& timeline) { timeline.realTime = realTime; });
}

Tween Tween::Relative(bool relative) const {
    return With([=](Timeline& timeline) { timeline.relative = relative; });
}

Tween Tween::OnUpdate(Entity& owner, std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = WhileAlive(owner, std::move(callback)); });
}

Tween Tween::OnComplete(Entity& owner, std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.onComplete = WhileAlive(owner, std::move(callback)); });
}

Tween Tween::Append(const Tween& part) const {
    return With([&](Timeline& sequence) { AddPart(sequence, part.timeline_.lock(), sequence.duration); });
}

Tween Tween::Join(const Tween& part) const {
    return With([&](Timeline& sequence) {
        // Takes the start of the last part, not the end of the sequence, so an interval added
        // since then does not delay the joined part.
        AddPart(sequence, part.timeline_.lock(), sequence.parts.empty() ? 0 : sequence.parts.back().start);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // Adds no part, only length, so the next Append starts that much later.
    return With([=](Timeline& sequence) { sequence.duration += std::max(seconds, 0.0f); });
}

bool Tween::IsActive() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->IsAlive();
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.killed = true; });
}

void Tween::Complete() const {
    With([](Timeline& timeline) {
        // An endless tween has no end to jump to, so it is first cut to one pass.
        timeline.loops = std::max(timeline.loops, 1);
        timeline.Seek(timeline.Length());
    });
}

}  // namespace nextstop
