/*
 * Resumes routines and makes delayed calls when their time comes. Resume runs a routine to its
 * next wait and notes what it waits for; ResumeThose picks the ready ones at each point of the
 * frame. Ended tasks and cancelled calls are only marked, and swept out after the loops, so a
 * routine or method may start and stop others meanwhile.
 */
#include "platform/scene/Scheduler.h"

#include "platform/app/Clock.h"

namespace nextstop {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    // A list keeps this reference valid while the routine starts others. The routine runs to its
    // first wait before Start returns.
    Task& task = tasks_.emplace_back(Task{RoutineId(++lastId_), owner, std::move(routine)});
    Resume(task);
    return task.id;
}

void Scheduler::Stop(const Component& owner, std::optional<RoutineId> id) {
    for (Task& task : tasks_) {
        if (task.owner != &owner || task.id != id.value_or(task.id)) continue;
        task.ended = true;
        // A routine that stops itself is still running, so Resume clears it once control is back
        // there.
        if (!task.executing) task.routine = {};
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::ranges::any_of(tasks_, [id](const Task& task) { return task.id == id && !task.ended; });
}

void Scheduler::Resume(Task& task) {
    const std::string_view who = task.owner->Type().name;
    task.executing = true;
    const Wait* wait = task.routine.Resume();
    task.executing = false;
    if (!wait) Guarded(who, [&] { task.routine.Rethrow(); });
    if (!wait || task.ended) {
        task.ended = true;
        task.routine = {};
        return;
    }
    task.waitsFor = wait->kind;
    task.due = (wait->kind == Wait::Kind::RealTime ? Clock::Real() : Clock::Now()) + wait->seconds - Clock::kSlack;
    task.waitedInFrame = Clock::FrameCount();
}

template <class Ready>
void Scheduler::ResumeThose(Ready ready) {
    // Those started along the way have run already.
    auto task = tasks_.begin();
    for (size_t left = tasks_.size(); left > 0; --left, ++task) {
        if (!task->ended && ready(*task)) Resume(*task);
    }
    std::erase_if(tasks_, [](const Task& each) { return each.ended; });
}

void Scheduler::ResumeWaiting(Wait::Kind kind) {
    ResumeThose([kind](const Task& task) { return task.waitsFor == kind; });
}

void Scheduler::RunDue() {
    RunDueCalls();
    ResumeThose([](const Task& task) {
        // Even a wait of zero seconds lasts until a later frame.
        if (task.waitedInFrame == Clock::FrameCount()) return false;
        switch (task.waitsFor) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::GameTime: return Clock::Now() >= task.due;
            case Wait::Kind::RealTime: return Clock::Real() >= task.due;
            default: return false;
        }
    });
}

void Scheduler::CallLater(Component& owner, const MethodInfo& method, float delay, float interval) {
    calls_.push_back({owner, &method, Clock::Now() + delay - Clock::kSlack, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
    for (DelayedCall& call : calls_) {
        if (call.Matches(owner, method)) call.owner = nullptr;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(calls_, [&](const DelayedCall& call) { return call.Matches(owner, method); });
}

void Scheduler::RunDueCalls() {
    // They wait on game time, so none runs in a frame that game time stood still through, not even one due at once.
    if (Clock::Delta() <= 0) return;
    std::ranges::stable_sort(calls_, {}, &DelayedCall::due);
    // Methods may queue further calls and so move the vector's contents; hence the index, the
    // fixed count and the copy. New calls wait for a later pass.
    for (size_t i = 0, count = calls_.size(); i < count && calls_[i].due <= Clock::Now(); ++i) {
        const DelayedCall call = calls_[i];
        if (!call.owner) continue;
        if (call.interval > 0) {
            // This comes before the call, so that the method can cancel its own repetition. A late
            // call catches up by one run a pass: due at 1.0 with an interval of 0.1, it runs at
            // 1.5 and is next due at 1.1.
            calls_[i].due += call.interval;
        } else {
            calls_[i].owner = nullptr;
        }
        Entity* self = call.owner;
        Guarded(self->Type().name, [&] { call.method->call(self, {}, {}); });
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace nextstop
