#pragma once

#include <list>

#include "platform/scene/Component.h"

namespace nextstop {

/// Keeps the components' routines and delayed calls. Components reach it through their own operations.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    /// One of the owner's routines, or with no id all of them.
    void Stop(const Component& owner, std::optional<RoutineId> id);
    bool IsRunning(RoutineId id) const;

    /// Repeats every `interval` seconds when that is positive.
    void CallLater(Component& owner, const MethodInfo& method, float delay, float interval);
    /// An empty name means any.
    void CancelCalls(const Component& owner, std::string_view method);
    bool IsCallPending(const Component& owner, std::string_view method) const;

    // For the frame loop.
    void RunDue();
    void ResumeAfterPhysicsStep() { ResumeWaiting(Wait::Kind::PhysicsStep); }
    void ResumeAtEndOfFrame() { ResumeWaiting(Wait::Kind::EndOfFrame); }

private:
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Wait::Kind waitsFor;
        double due = 0;  ///< on the clock that `waitsFor` names
        int64_t waitedInFrame = 0;
        bool executing = false;
        bool ended = false;
    };

    struct DelayedCall {
        Ref<Component> owner;  ///< null once it has run or been cancelled
        const MethodInfo* method;
        double due;  ///< game time
        float interval;

        bool Matches(const Component& component, std::string_view name) const {
            return owner == &component && (name.empty() || method->name == name);
        }
    };

    void Resume(Task& task);
    void ResumeWaiting(Wait::Kind kind);
    template <class Ready>
    void ResumeThose(Ready ready);
    void RunDueCalls();

    std::list<Task> tasks_;
    std::vector<DelayedCall> calls_;
    int lastId_ = 0;
};

}  // namespace nextstop
