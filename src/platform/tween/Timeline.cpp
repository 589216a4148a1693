/*
 * Shows a timeline at any given time, forwards or backwards. Seek stores the time, ShowPass splits
 * it into a pass and a fraction, and that either drives the motion or, through SeekParts, seeks
 * the nested timelines in turn. Callbacks run along the way and may end the timeline, so its life
 * is checked again after them.
 */
#include "platform/tween/Timeline.h"

#include "platform/app/Clock.h"

namespace nextstop {

double Timeline::Length() const {
    // The delay counts once, not per pass: a delay of 1 with three passes of 2 gives 7. Zero loops
    // count as one pass.
    return loops < 0 && duration > 0 ? std::numeric_limits<double>::infinity() : delay + duration * std::max(loops, 1);
}

void Timeline::Seek(double to) {
    const bool atEnd = to >= Length() - Clock::kSlack;
    if (atEnd) to = Length();
    if (!IsAlive() || std::exchange(time, to) == to) return;
    // A part that a sequence winds back returns to its start; one that has not begun is left alone.
    if (to < delay - Clock::kSlack && !apply_ && parts.empty()) return;

    if (atEnd) {
        ShowPass(std::max(loops, 1) - 1, 1);
    } else {
        const double passes = duration > 0 ? std::max(to - delay, 0.0) / duration : 0;
        // With a delay of 1 and passes of 2 seconds, time 6 gives 2.5 passes: pass 2, counted from
        // 0, at half its length.
        ShowPass(static_cast<int>(passes), passes - std::floor(passes));
    }
    if (onUpdate && IsAlive()) onUpdate();
    if (!atEnd || !IsAlive()) return;
    // Set before the callback, which thus finds the tween already ended. A nested timeline stays
    // alive, so that a looping sequence can play it again.
    killed = !nested;
    if (onComplete) onComplete();
}

void Timeline::ShowPass(int pass, double fraction) {
    const auto directed = [this](int which, double along) {
        return loopType == LoopType::Yoyo && which % 2 == 1 ? 1 - along : along;
    };
    if (!parts.empty()) {
        // The pass that is left behind gets its ending, however long the frame was.
        if (pass > pass_) SeekParts(directed(pass_, 1) * duration);
        pass_ = pass;
        if (time >= delay - Clock::kSlack) SeekParts(directed(pass, fraction) * duration);
    } else if (motion) {
        if (!apply_) apply_ = motion(relative);
        const auto t = static_cast<float>(directed(pass, fraction));
        const bool curved = curve && !curve->Keys().empty();
        const float eased = curved ? curve->Evaluate(t * curve->Keys().back().time) : Evaluate(ease, t);
        // Incremental adds the passes already done: halfway through pass 2 it shows 2.5, so the
        // value moves on from where the last pass ended.
        apply_(eased + static_cast<float>(loopType == LoopType::Incremental ? pass : 0));
    }
}

void Timeline::SeekParts(double to) {
    // Winds back from the last part to the first, so that where several parts move the same value,
    // the start value of the earliest is applied last and remains.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->start > to && part->timeline->time > 0) part->timeline->Seek(0);
    }
    for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
        if (parts[i].start <= to + Clock::kSlack) parts[i].timeline->Seek(std::max(to - parts[i].start, 0.0));
    }
}

}  // namespace nextstop
