#pragma once

// With what nearly every component needs.
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/app/State.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace nextstop {

/// The callbacks that recur.
enum class Tick { PhysicsStep, Frame, AfterFrame };

/// One piece of an object's behaviour: fields, callbacks, and a static `Describe` that names them for data.
/// Constructors and destructors touch nothing outside the component, since templates hold components too.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    /// Tells apart components of one type on one object: "AudioSource#horn" in a scene file.
    std::string instanceLabel;

    /// Its own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Once, when its object is first active, whether or not it is enabled. All its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only when OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs the routine up to its first wait. It ends early when the object is deactivated or the component destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// Calls a described operation after `delay` seconds of game time, and then every `interval` seconds when that is
    /// positive. Only destroying the component or cancelling stops it. While game time stands still none runs, even
    /// with no delay.
    void CallLater(std::string_view method, float delay, float interval = 0);
    /// With no name, these two mean any operation.
    void CancelCalls(std::string_view method = {});
    bool IsCallPending(std::string_view method = {}) const;

    /// Delivers a message to this component alone; see Object::Send.
    bool Receive(std::string_view message, const Value& argument = {});

    Entity* Facet(const std::function<bool(const Entity&)>& accepts) override;

    /// What every component's description starts with.
    template <class T>
    static void Outline(TypeInfo& type);

private:
    friend class World;

    static void Outline(TypeInfo& type, bool onPhysicsStep, bool onFrame, bool onAfterFrame);

    Object* object_ = nullptr;
    unsigned listedTicks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool hasRoutines_ = false;
    bool dying_ = false;
};

/// Component::SetEnabled that passes over a missing component.
void SetEnabled(Component* component, bool enabled);

template <class T>
void Component::Outline(TypeInfo& type) {
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
    }
    // A callback that T does not override still has Component's own type; the frame loop never visits it.
    using Inherited = void (Component::*)();
    Outline(
        type, !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; },
        !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
        !requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; });
}

}  // namespace nextstop
