#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// A call that data has tied to an event.
struct Binding {
    Ref<Entity> target;
    /// An operation, or a field to set.
    std::string member;
    /// When absent, the member gets the event's own arguments if it takes them.
    std::optional<Value::List> arguments;
};

/// The part of an event that scene files write and copies take over.
class EventBindings {
public:
    std::vector<Binding> bindings;

    /// Adds a binding as data would, once. Unlike a listener, tools can see it.
    void Bind(Entity& target, std::string member);

    Value Write() const;
    void Read(const Value& value, const Resolver& resolver, size_t eventArguments);

protected:
    void CallBindings(std::span<const Value> eventArguments) const;
};

/// Something that happens to a component, described as a field. It calls its bindings, then its listeners. In data:
///
///     "onClick": "Garage.OnPlay"
///     "onClick": [{"call": "Object.SetActive", "on": "Panel", "args": [true]}, "Garage.OnPlay"]
template <class... Args>
class Event : public EventBindings {
public:
    using Callback = std::function<void(Args...)>;

    /// The callback runs only while `owner` lives, so it may capture it.
    void Listen(Entity& owner, Callback callback) { listeners_.push_back({owner, std::move(callback)}); }
    template <class T>
    void Listen(T& owner, void (T::*method)(Args...)) {
        Listen(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    void Unlisten(const Entity& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Raise(Args... args) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        const std::vector<Listener> listeners = listeners_;
        if (!bindings.empty()) CallBindings(Value::List{detail::ResultValue(args)...});
        for (const Listener& listener : listeners) {
            if (listener.owner) Guarded(listener.owner->Type().name, [&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        Callback callback;
    };

    std::vector<Listener> listeners_;
};

template <class... Args>
struct Codec<Event<Args...>> {
    static constexpr auto kKind = Shape::Kind::Event;
    static Value Write(const Event<Args...>& event) { return event.Write(); }
    static void Read(const Value& value, Event<Args...>& event, const Resolver& resolver) {
        event.Read(value, resolver, sizeof...(Args));
    }
};

/// `callback`, made safe to keep: it does nothing once `owner` is destroyed.
template <class Callback>
auto WhileAlive(Entity& owner, Callback callback) {
    return [handle = Ref<Entity>(owner), callback = std::move(callback)](auto&&... args) {
        if (handle) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace nextstop
