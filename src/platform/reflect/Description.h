#pragma once

#include <tuple>

#include "platform/reflect/Codec.h"

namespace nextstop {

namespace detail {

/// How a parameter or a result of type A is held while it crosses as a Value.
template <class A, class Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<A>>>>
using Held = std::conditional_t<std::derived_from<Bare, Entity>, Ref<Bare>,
                                std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>>;

template <class A>
decltype(auto) Pass(Held<A>& held) {
    if constexpr (std::derived_from<std::remove_cvref_t<A>, Entity>) {
        return *held;
    } else {
        return std::forward<std::conditional_t<std::is_lvalue_reference_v<A>, Held<A>&, Held<A>>>(held);
    }
}

template <class Result>
Value ResultValue(Result&& result) {
    using Bare = std::remove_cvref_t<Result>;
    if constexpr (std::derived_from<Bare, Entity>) {
        return static_cast<const Entity*>(&result);
    } else if constexpr (std::same_as<Bare, std::string_view> || std::same_as<Bare, const char*>) {
        return Value(result);
    } else if constexpr (std::is_pointer_v<Bare>) {
        return result ? ResultValue(*result) : Value();
    } else {
        return ToValue(result);
    }
}

/// Calls a member function or a lambda on `self`; a static function is called without it.
template <class Function, class T, class... Args>
decltype(auto) Invoke(const Function& function, [[maybe_unused]] T& self, Args&&... args) {
    if constexpr (std::is_invocable_v<const Function&, T&, Args...>) {
        return std::invoke(function, self, std::forward<Args>(args)...);
    } else {
        return function(std::forward<Args>(args)...);
    }
}

template <class... Args>
struct Parameters {};

template <class R, class... Args>
Parameters<Args...> ParametersOf(R (*)(Args...));
template <class R, class C, class... Args>
Parameters<Args...> ParametersOf(R (C::*)(Args...));
template <class R, class C, class... Args>
Parameters<Args...> ParametersOf(R (C::*)(Args...) const);
template <class R, class C, class Self, class... Args>
Parameters<Args...> AfterSelf(R (C::*)(Self, Args...) const);
template <class Lambda>
auto ParametersOf(const Lambda&) -> decltype(AfterSelf(&Lambda::operator()));

template <class... Args>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Args...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*function)(Args...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*function)(Args...) const) const {
        return function;
    }
};

void AddField(TypeInfo& type, FieldInfo field);
void AddMethod(TypeInfo& type, MethodInfo method);
void Inherit(TypeInfo& type, const TypeInfo& base, void* (*toBase)(void*));

}  // namespace detail

/// Picks one of several functions of a name by its parameters: `Overload<bool>(&Door::Open)`.
template <class... Args>
constexpr detail::OverloadPicker<Args...> Overload;

/// The one list of a type's fields, operations and events. Scene files, copies, bindings, messages and tools read it.
///
///     void Door::Describe(Description<Door>& d) {
///         d.Field("openAngle", &Door::openAngle).State("isOpen", &Door::isOpen).Method("Open", &Door::Open);
///     }
///
/// A function may be a member, a static function, or a lambda that takes the T& first.
template <class T>
class Description {
public:
    explicit Description(TypeInfo& type) : type_(type) {}

    /// Takes over the description of a base class. Comes first.
    template <class B>
    Description& Base() {
        detail::Inherit(type_, TypeOf<B>(), [](void* self) -> void* {
            if constexpr (std::derived_from<T, Entity>) return self;
            return static_cast<B*>(static_cast<T*>(self));
        });
        return *this;
    }

    /// A setting or an event: written in scene files and taken over by copies.
    template <class Member>
    Description& Field(const char* name, Member member) {
        return Direct(name, true, member);
    }
    template <class Getter, class Setter>
    Description& Field(const char* name, Getter getter, Setter setter) {
        return Accessed(name, true, getter, setter);
    }

    /// Run-time state, which tools may read and write but scene files and copies leave alone. For a static, give the
    /// function that returns a reference to it.
    template <class Member>
    Description& State(const char* name, Member member) {
        return Direct(name, false, member);
    }
    template <class Getter, class Setter>
    Description& State(const char* name, Getter getter, Setter setter) {
        return Accessed(name, false, getter, setter);
    }

    template <class Getter>
    Description& ReadOnly(const char* name, Getter getter) {
        detail::AddField(type_, {name, &ShapeOf<ValueOf<Getter>>(), false, Reader(getter), nullptr});
        return *this;
    }

    /// An operation. One name may be given once for each number of parameters. One that returns a Routine is started.
    template <class Function>
    Description& Method(const char* name, Function function) {
        return AddMethod(name, function, decltype(detail::ParametersOf(function))());
    }

private:
    template <class Getter>
    using ValueOf = detail::Held<decltype(detail::Invoke(std::declval<Getter>(), std::declval<T&>()))>;

    static T& Self(void* self) {
        return *static_cast<T*>(static_cast<std::conditional_t<std::derived_from<T, Entity>, Entity, T>*>(self));
    }

    template <class Getter>
    static auto Reader(Getter getter) {
        return [getter](void* self) { return detail::ResultValue(detail::Invoke(getter, Self(self))); };
    }

    template <class Member>
    Description& Direct(const char* name, bool stored, Member member) {
        const auto set = [member](void* self, const Value& value, const Resolver& resolver) {
            Codec<ValueOf<Member>>::Read(value, detail::Invoke(member, Self(self)), resolver);
        };
        detail::AddField(type_, {name, &ShapeOf<ValueOf<Member>>(), stored, Reader(member), set});
        return *this;
    }

    template <class Getter, class Setter>
    Description& Accessed(const char* name, bool stored, Getter getter, Setter setter) {
        const auto set = [setter](void* self, const Value& value, const Resolver& resolver) {
            detail::Invoke(setter, Self(self), FromValue<ValueOf<Getter>>(value, resolver));
        };
        detail::AddField(type_, {name, &ShapeOf<ValueOf<Getter>>(), stored, Reader(getter), set});
        return *this;
    }

    template <class Function, class... Args>
    Description& AddMethod(const char* name, Function function, detail::Parameters<Args...>) {
        const auto call = [function](void* self, [[maybe_unused]] std::span<const Value> arguments,
                                     [[maybe_unused]] const Resolver& resolver) {
            [[maybe_unused]] auto next = [&, index = size_t{0}]() mutable -> const Value& {
                return arguments[index++];
            };
            std::tuple<detail::Held<Args>...> held{FromValue<detail::Held<Args>>(next(), resolver)...};
            const auto invoke = [&](detail::Held<Args>&... each) -> decltype(auto) {
                return detail::Invoke(function, Self(self), detail::Pass<Args>(each)...);
            };
            return Finish(Self(self), [&]() -> decltype(auto) { return std::apply(invoke, held); });
        };
        detail::AddMethod(type_, {name, {&ShapeOf<detail::Held<Args>>()...}, call});
        return *this;
    }

    template <class Call>
    static Value Finish([[maybe_unused]] T& self, Call call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else if constexpr (requires { self.StartRoutine(call()); }) {
            self.StartRoutine(call());
            return {};
        } else {
            return detail::ResultValue(call());
        }
    }

    TypeInfo& type_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo made{TypeName(typeid(T))};
        if constexpr (requires { T::template Outline<T>(made); }) T::template Outline<T>(made);
        Description<T> description(made);
        T::Describe(description);
        return made;
    }();
    return type;
}

}  // namespace nextstop
