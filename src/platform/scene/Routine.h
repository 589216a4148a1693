#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace nextstop {

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    static Wait NextFrame() { return {Kind::Frame}; }
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }
    static Wait PhysicsStep() { return {Kind::PhysicsStep}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Names a started routine, to stop it. The default names none.
enum class RoutineId { None };

/// A function that waits. It does nothing until a component starts it or another routine awaits it. Take parameters by
/// value, and make it a member function rather than a lambda: references and captures do not survive the first wait.
///
///     Routine Door::CloseSoon() {
///         co_await Wait::Seconds(2);
///         Close();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        auto await_transform(Routine&& routine) {
            struct Awaiter : std::suspend_always {
                promise_type& outer;
                void await_resume() { std::exchange(outer.inner, nullptr)->Rethrow(); }
            };
            inner = &routine;
            return Awaiter{{}, *this};
        }

        Wait wait;
        /// The routine being awaited; it lives in this one's frame.
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    /// Runs on to the next wait and returns it, or null at the end.
    const Wait* Resume();
    void Rethrow() const;

    Handle handle_;
};

}  // namespace nextstop
