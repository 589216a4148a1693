/*
 * Looks up described types, fields and methods by name, and reads, writes or calls them on an
 * object passed as void*. The entity helpers go through the entity's own TypeInfo. A Find method
 * returns null on a miss, which Field, Call and the registry's Get turn into a DataError. Setters
 * and methods also receive a Resolver, which decides what references in the data mean.
 */
#include "platform/reflect/TypeInfo.h"

#include <fmt/format.h>

#include "platform/reflect/Text.h"

namespace nextstop {

// A null Value is refused as well, since it holds no entity; a destroyed target comes back as
// null.
Entity* Resolver::Locate(const Value& reference) const {
    return reference.AsEntity();
}

Entity* Resolver::Nearest(std::string_view typeName) const {
    throw DataError(fmt::format("say \"on\" which {} to call", typeName));
}

bool TypeInfo::IsA(std::string_view typeName) const {
    return name == typeName || (base && base->IsA(typeName));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, size_t argumentCount) const {
    // From the back: a derived type's operation hides its base's.
    for (auto method = methods.rbegin(); method != methods.rend(); ++method) {
        // Overloads are told apart by argument count alone, not by parameter types.
        if (method->name == methodName && method->parameters.size() == argumentCount) return &*method;
    }
    return nullptr;
}

const FieldInfo& TypeInfo::Field(std::string_view fieldName) const {
    if (const FieldInfo* field = FindField(fieldName)) return *field;
    throw DataError(fmt::format("{} has no field \"{}\"", name, fieldName));
}

Value TypeInfo::Get(void* self, std::string_view fieldName) const {
    return Field(fieldName).get(self);
}

void TypeInfo::Set(void* self, std::string_view fieldName, const Value& value, const Resolver& resolver) const {
    const FieldInfo& field = Field(fieldName);
    // Calling an empty std::function would throw bad_function_call, so this is checked first to
    // give a DataError.
    if (!field.set) throw DataError(fmt::format("{}.{} is read-only", name, fieldName));
    ReadingAt(fieldName, [&] { field.set(self, value, resolver); });
}

Value TypeInfo::Call(void* self, std::string_view methodName, std::span<const Value> arguments,
                     const Resolver& resolver) const {
    const MethodInfo* method = FindMethod(methodName, arguments.size());
    if (!method) {
        throw DataError(fmt::format("{} has no operation \"{}\" of {} arguments", name, methodName, arguments.size()));
    }
    return method->call(self, arguments, resolver);
}

// Reached when a null Ref is dereferenced; Get and the pointer conversion return null instead.
void ThrowMissing(const std::type_info& type) {
    throw std::runtime_error(fmt::format("a reference to {} is not set, or its target is destroyed", TypeName(type)));
}

Value GetField(const Entity& entity, std::string_view name) {
    // Getters take a plain void*, hence the cast. Type() dereferences a pointer that starts out
    // null, so the entity must have been given its type by now.
    return entity.Type().Get(const_cast<Entity*>(&entity), name);
}

void SetField(Entity& entity, std::string_view name, const Value& value, const Resolver& resolver) {
    // The address must be passed as an Entity*, the type that an entity's members expect behind
    // the void*.
    entity.Type().Set(&entity, name, value, resolver);
}

Value CallMethod(Entity& entity, std::string_view name, std::span<const Value> arguments, const Resolver& resolver) {
    return entity.Type().Call(&entity, name, arguments, resolver);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return *type;
    throw DataError(fmt::format("there is no component type \"{}\"", name));
}

}  // namespace nextstop
