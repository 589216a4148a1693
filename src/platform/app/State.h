#pragma once

#include <memory>
#include <type_traits>

namespace nextstop {

/// The moments of a frame at which the platform's services work, in their order.
enum class Phase {
    Input,
    Transfers,
    FirstFrames,       ///< The components' OnFirstFrame.
    BeforePhysics,     ///< Once for each physics step that is due, before the components' OnPhysicsStep.
    PhysicsStep,       ///< The components' OnPhysicsStep.
    Physics,           ///< The same, after it.
    AfterPhysicsStep,  ///< The routines that wait for a physics step.
    AfterPhysics,      ///< Once a frame, whether or not a step was due.
    Frame,             ///< The components' OnFrame, then the delayed calls and routines that are due.
    Tweens,
    Animation,
    AfterFrame,  ///< The components' OnAfterFrame.
    Layout,      ///< After OnAfterFrame, whether or not the frame is drawn.
    Sound,
    DrawWorld,
    DrawCanvas,
    DrawOverlay,
    EndOfFrame,  ///< The routines that wait for it, destruction and scene loads.
    Commit,
    Paused,  ///< With the drawing phases and Commit, all that runs while the application is paused.
};

/// Application state that also takes part in every frame, from the moment State<T>() first makes it.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase phase) = 0;
    /// The old scene is gone and the new one's components are about to be created.
    virtual void OnSceneChange() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The application is closing: the last chance to act before its state is released.
    virtual void OnQuit() {}
};

namespace detail {
size_t NewSlot();
void* FindState(size_t slot);
void StoreState(size_t slot, std::shared_ptr<void> state, System* system);
}  // namespace detail

/// The running application's one T, made on first use. Whatever would be a global or a static variable lives here, so
/// that a new application starts clean.
template <class T>
T& State() {
    static const size_t slot = detail::NewSlot();
    if (void* state = detail::FindState(slot)) return *static_cast<T*>(state);

    auto state = std::make_shared<T>();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = state.get();
    detail::StoreState(slot, state, system);
    return *state;
}

}  // namespace nextstop
