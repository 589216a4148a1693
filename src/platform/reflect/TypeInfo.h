#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <span>

#include "platform/reflect/Value.h"

namespace nextstop {

/// Turns the way a source spells a reference into the entity it means. Each source has its own: a scene file uses
/// paths, a copy maps originals to their twins. This plain one takes entities as they are.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual Entity* Locate(const Value& reference) const;
    /// The component that an event binding means when it names a type and no target.
    virtual Entity* Nearest(std::string_view typeName) const;
};

/// What kind of value a field or a parameter holds, for tools that know it only by name.
struct Shape {
    enum class Kind { Flag, Integer, Real, Text, Enum, Vector, Color, Reference, Resource, List, Record, Event, Other };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Flag, Integer, Real, Text, Enum, Vector, Color, Reference, Resource, List, Record,
                               Event, Other)

    Kind kind = Kind::Other;
    const std::type_info* type = nullptr;
    /// Reads a value as this type and writes it back: checks it, and resolves its references and resources.
    Value (*normalise)(const Value&, const Resolver&) = nullptr;
    /// The value of a freshly made one.
    Value (*initial)() = nullptr;
    std::vector<std::string> enumerators;   ///< Enum
    const Shape& (*element)() = nullptr;    ///< List
    const TypeInfo& (*record)() = nullptr;  ///< Record
};

// In both of these, `self` is an Entity* for objects and components, and a T* for a plain record T.
struct FieldInfo {
    std::string name;
    const Shape* shape = nullptr;
    /// A setting, written in scene files and taken over by copies; otherwise run-time state.
    bool stored = false;
    std::function<Value(void* self)> get;
    /// Empty for a read-only field.
    std::function<void(void* self, const Value&, const Resolver&)> set;
};

struct MethodInfo {
    std::string name;
    std::vector<const Shape*> parameters;
    std::function<Value(void* self, std::span<const Value> arguments, const Resolver&)> call;
};

/// A described type, with everything it inherits.
struct TypeInfo {
    /// With its namespace, in dots: "Velloq.Widget.UITween".
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Makes a component; null for other types and for abstract components.
    std::unique_ptr<Entity> (*create)() = nullptr;
    /// A bit for each Tick whose callback the component overrides.
    unsigned ticks = 0;

    bool IsA(std::string_view typeName) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName, size_t argumentCount) const;

    // Each throws DataError on an unknown name or an unfit value.
    const FieldInfo& Field(std::string_view fieldName) const;
    Value Get(void* self, std::string_view fieldName) const;
    void Set(void* self, std::string_view fieldName, const Value& value, const Resolver& resolver = {}) const;
    Value Call(void* self, std::string_view methodName, std::span<const Value> arguments,
               const Resolver& resolver = {}) const;
};

// An entity's described members, by name.
Value GetField(const Entity& entity, std::string_view name);
void SetField(Entity& entity, std::string_view name, const Value& value, const Resolver& resolver = {});
Value CallMethod(Entity& entity, std::string_view name, std::span<const Value> arguments = {},
                 const Resolver& resolver = {});

template <class T>
const TypeInfo& TypeOf();

/// The component types that data may name.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type) { types_[type.name] = &type; }

    const TypeInfo* Find(std::string_view name) const;
    /// Throws DataError for an unknown name.
    const TypeInfo& Get(std::string_view name) const;
    const auto& All() const { return types_; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace nextstop
