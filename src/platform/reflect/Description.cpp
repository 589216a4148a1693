/*
 * Fills a type's lists of fields and methods, and copies a base's entries into them with the
 * object pointer converted before each call.
 */
#include "platform/reflect/Description.h"

namespace nextstop::detail {

void AddField(TypeInfo& type, FieldInfo field) {
    // A repeated name replaces the earlier field and moves to the end. Inheriting after a type's
    // own fields would therefore let the base's win.
    std::erase_if(type.fields, [&](const FieldInfo& inherited) { return inherited.name == field.name; });
    type.fields.push_back(std::move(field));
}

void AddMethod(TypeInfo& type, MethodInfo method) {
    type.methods.push_back(std::move(method));
}

void Inherit(TypeInfo& type, const TypeInfo& base, void* (*toBase)(void*)) {
    type.base = &base;
    for (const FieldInfo& field : base.fields) {
        FieldInfo inherited{field.name, field.shape, field.stored};
        // Refers to the base's own entry, so the base's TypeInfo must outlive this one and keep
        // its fields unchanged.
        inherited.get = [&field, toBase](void* self) { return field.get(toBase(self)); };
        if (field.set) {
            inherited.set = [&field, toBase](void* self, const Value& value, const Resolver& resolver) {
                field.set(toBase(self), value, resolver);
            };
        }
        AddField(type, std::move(inherited));
    }
    for (const MethodInfo& method : base.methods) {
        const auto call = [&method, toBase](void* self, std::span<const Value> arguments, const Resolver& resolver) {
            return method.call(toBase(self), arguments, resolver);
        };
        AddMethod(type, {method.name, method.parameters, call});
    }
}

}  // namespace nextstop::detail
