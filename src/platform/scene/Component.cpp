/*
 * Connects a component to the World, which refreshes it when its switch changes, and to the
 * Scheduler, which holds its routines and delayed calls. Operations named by text are looked up in
 * the component's type description.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace nextstop {

void Component::Outline(TypeInfo& type, bool onPhysicsStep, bool onFrame, bool onAfterFrame) {
    // The flags say which recurring callbacks the type overrides; each one sets its own bit in
    // `ticks`.
    type.ticks = (onPhysicsStep ? TickBit(Tick::PhysicsStep) : 0) | (onFrame ? TickBit(Tick::Frame) : 0) |
                 (onAfterFrame ? TickBit(Tick::AfterFrame) : 0);
    Description<Component>(type).Field("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing. Until `created_` is set only the flag changes,
    // and the World is not told.
    if (std::exchange(enabled_, enabled) != enabled && created_) State<World>().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_->IsActive() || dying_) {
        Log::Error("{} cannot start a routine: {} is inactive", Type().name, object_->Path());
        return RoutineId::None;
    }
    // Set before Start, which runs the routine up to its first wait: if that part calls
    // StopAllRoutines, the call would do nothing with the flag still false.
    hasRoutines_ = true;
    return State<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    State<Scheduler>().Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) State<Scheduler>().Stop(*this, std::nullopt);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return State<Scheduler>().IsRunning(id);
}

void Component::CallLater(std::string_view method, float delay, float interval) {
    // Looked up now with no arguments, so a wrong name fails here and not when the delay is over.
    const MethodInfo* described = Type().FindMethod(method, 0);
    if (!described) throw DataError(fmt::format("{} has no operation \"{}\" to call later", Type().name, method));
    State<Scheduler>().CallLater(*this, *described, delay, interval);
}

void Component::CancelCalls(std::string_view method) {
    State<Scheduler>().CancelCalls(*this, method);
}

bool Component::IsCallPending(std::string_view method) const {
    return State<Scheduler>().IsCallPending(*this, method);
}

bool Component::Receive(std::string_view message, const Value& argument) {
    if (!object_->IsActive()) return false;
    const size_t given = argument.IsNull() ? 0 : 1;
    const MethodInfo* method = Type().FindMethod(message, given);
    // Tries the other argument count: an operation that takes one value gets the null argument,
    // and one that takes none has the given value dropped by the span length below.
    if (!method) method = Type().FindMethod(message, 1 - given);
    if (!method) return false;
    Guarded(Type().name, [&] { method->call(static_cast<Entity*>(this), {&argument, method->parameters.size()}, {}); });
    return true;
}

Entity* Component::Facet(const std::function<bool(const Entity&)>& accepts) {
    return accepts(*this) ? this : object_->Facet(accepts);
}

void SetEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace nextstop
