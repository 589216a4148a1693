#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <limits>
#include <optional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/resources/Resources.h"

namespace nextstop {

/// Converts a C++ type to and from a Value. To let fields hold a new kind of type, specialise it with:
///
///     static constexpr Shape::Kind kKind;
///     static Value Write(const T&);
///     static void Read(const Value&, T&, const Resolver&);  // throws DataError
///
/// A plain struct needs only a Describe function, and an enum only BOOST_DESCRIBE_ENUM.
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& item) {
    return Codec<T>::Write(item);
}

template <class T>
T FromValue(const Value& value, const Resolver& resolver = {}) {
    T item{};
    Codec<T>::Read(value, item, resolver);
    return item;
}

template <class T>
const Shape& ShapeOf() {
    static const Shape shape = [] {
        Shape made{Codec<T>::kKind, &typeid(T)};
        made.normalise = [](const Value& value, const Resolver& resolver) {
            return ToValue(FromValue<T>(value, resolver));
        };
        made.initial = [] { return ToValue(T{}); };
        if constexpr (requires { Codec<T>::Refine(made); }) Codec<T>::Refine(made);
        return made;
    }();
    return shape;
}

struct Enumerator {
    std::string_view name;
    int value;
};

/// An enum that the program reads or writes by name, by its name as data spells it ("MiniMapPoint.MiniPointType");
/// null for any other name.
const Shape* FindEnumShape(std::string_view typeName);

namespace detail {

void AddEnumShape(std::string name, const Shape& shape);

/// Signs each enum up for FindEnumShape as the program starts.
template <class E>
struct EnumSignUp {
    static inline const bool kDone = (AddEnumShape(TypeName(typeid(E)), ShapeOf<E>()), true);
};

}  // namespace detail

/// The members of an enum that has a BOOST_DESCRIBE_ENUM, in their order.
template <class E>
std::span<const Enumerator> Enumerators() {
    static_cast<void>(detail::EnumSignUp<E>::kDone);
    static constexpr auto kAll = []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array{Enumerator{Members::name, static_cast<int>(Members::value)}...};
    }(boost::describe::describe_enumerators<E>());
    return kAll;
}

namespace detail {
Value WriteEnum(int value, std::span<const Enumerator> enumerators);
int ReadEnum(const Value& value, std::span<const Enumerator> enumerators);
std::string EnumName(int value, std::span<const Enumerator> enumerators);
Value WriteFloats(std::span<const float> floats);
void ReadFloats(const Value& value, std::span<float> floats);
Value WriteRecord(const TypeInfo& type, const void* record);
void ReadRecord(const TypeInfo& type, const Value& value, void* record, const Resolver& resolver);
Entity* ReadReference(const Value& value, const Resolver& resolver, bool (*accepts)(const Entity&),
                      const std::type_info& wanted);
}  // namespace detail

/// The member's name, or the number when it has none.
template <class E>
std::string EnumName(E value) {
    return detail::EnumName(static_cast<int>(value), Enumerators<E>());
}

template <>
struct Codec<Value> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const Value& item) { return item; }
    static void Read(const Value& value, Value& item, const Resolver&) { item = value; }
};

template <>
struct Codec<bool> {
    static constexpr auto kKind = Shape::Kind::Flag;
    static Value Write(bool item) { return item; }
    static void Read(const Value& value, bool& item, const Resolver&) { item = value.AsFlag(); }
};

template <std::integral T>
struct Codec<T> {
    static constexpr auto kKind = Shape::Kind::Integer;
    static Value Write(T item) { return item; }
    static void Read(const Value& value, T& item, const Resolver&) {
        if (!std::in_range<T>(value.AsInteger())) value.Reject("a number in range");
        item = static_cast<T>(value.AsInteger());
    }
};

template <std::floating_point T>
struct Codec<T> {
    static constexpr auto kKind = Shape::Kind::Real;
    static Value Write(T item) { return item; }
    static void Read(const Value& value, T& item, const Resolver&) { item = static_cast<T>(value.AsNumber()); }
};

template <>
struct Codec<std::string> {
    static constexpr auto kKind = Shape::Kind::Text;
    static Value Write(const std::string& item) { return item; }
    static void Read(const Value& value, std::string& item, const Resolver&) { item = value.AsText(); }
};

/// By name; a member's number is accepted too.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static constexpr auto kKind = Shape::Kind::Enum;
    static Value Write(E item) { return detail::WriteEnum(static_cast<int>(item), Enumerators<E>()); }
    static void Read(const Value& value, E& item, const Resolver&) {
        item = static_cast<E>(detail::ReadEnum(value, Enumerators<E>()));
    }
    static void Refine(Shape& shape) {
        for (const Enumerator& member : Enumerators<E>()) shape.enumerators.emplace_back(member.name);
    }
};

/// [x, y, z]; one number stands for all of them.
template <int N>
struct Codec<glm::vec<N, float>> {
    static constexpr auto kKind = Shape::Kind::Vector;
    static Value Write(const glm::vec<N, float>& item) { return detail::WriteFloats({&item.x, N}); }
    static void Read(const Value& value, glm::vec<N, float>& item, const Resolver&) {
        detail::ReadFloats(value, {&item.x, N});
    }
};

/// As Euler angles.
template <>
struct Codec<Quat> {
    static constexpr auto kKind = Shape::Kind::Vector;
    static Value Write(const Quat& item);
    static void Read(const Value& value, Quat& item, const Resolver&);
};

/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
    static constexpr auto kKind = Shape::Kind::Color;
    static Value Write(const Color& item);
    static void Read(const Value& value, Color& item, const Resolver&);
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const std::optional<T>& item) { return item ? ToValue(*item) : Value(); }
    static void Read(const Value& value, std::optional<T>& item, const Resolver& resolver) {
        item = value.IsNull() ? std::nullopt : std::optional(FromValue<T>(value, resolver));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr auto kKind = Shape::Kind::List;
    static Value Write(const std::vector<T>& items) {
        Value::List list;
        for (const T& item : items) list.push_back(ToValue<T>(item));
        return list;
    }
    static void Read(const Value& value, std::vector<T>& items, const Resolver& resolver) {
        std::vector<T> read;
        for (const Value& element : value.AsList()) read.push_back(FromValue<T>(element, resolver));
        items = std::move(read);
    }
    static void Refine(Shape& shape) { shape.element = &ShapeOf<T>; }
};

/// A reference that names an object also stands for that object's T, and the other way round.
template <class T>
struct Codec<Ref<T>> {
    static constexpr auto kKind = Shape::Kind::Reference;
    static Value Write(const Ref<T>& item) { return static_cast<const Entity*>(item.Get()); }
    static void Read(const Value& value, Ref<T>& item, const Resolver& resolver) {
        const auto accepts = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
        item = static_cast<T*>(detail::ReadReference(value, resolver, accepts, typeid(T)));
    }
};

/// By resource path.
template <std::derived_from<Resource> T>
struct Codec<std::shared_ptr<T>> {
    static constexpr auto kKind = Shape::Kind::Resource;
    static Value Write(const std::shared_ptr<T>& item) { return std::shared_ptr<Resource>(item); }
    static void Read(const Value& value, std::shared_ptr<T>& item, const Resolver&) {
        if (value.IsNull()) {
            item = nullptr;
        } else if (value.IsResource()) {
            item = std::dynamic_pointer_cast<T>(value.AsResource());
        } else {
            item = Resources::Get<T>(value.AsText());
        }
    }
};

template <class T>
concept DescribedRecord = !std::derived_from<T, Entity> && requires(Description<T> & d) {
    T::Describe(d);
};

/// Named members; those that are left out keep their value.
template <DescribedRecord T>
struct Codec<T> {
    static constexpr auto kKind = Shape::Kind::Record;
    static Value Write(const T& item) { return detail::WriteRecord(TypeOf<T>(), &item); }
    static void Read(const Value& value, T& item, const Resolver& resolver) {
        detail::ReadRecord(TypeOf<T>(), value, &item, resolver);
    }
    static void Refine(Shape& shape) { shape.record = &TypeOf<T>; }
};

/// A list of keys, each [time, value] with flat slopes or [time, value, in, out]; or {"keys", "preWrap", "postWrap"}.
template <>
struct Codec<Curve> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const Curve& curve);
    static void Read(const Value& value, Curve& curve, const Resolver&);
};

/// A list of [position, colour].
template <>
struct Codec<Gradient> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const Gradient& gradient);
    static void Read(const Value& value, Gradient& gradient, const Resolver&);
};

}  // namespace nextstop
