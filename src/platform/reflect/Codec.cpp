/*
 * Holds the parts of the codecs that need no template: enums, float groups, records and
 * references, besides rotations and colours. The templates pass in type-erased data, such as
 * enumerator spans, a TypeInfo with a void pointer or a type test, and a value that doesn't fit is
 * rejected with a text saying what was expected.
 */
#include "platform/reflect/Codec.h"

#include <fmt/format.h>

namespace nextstop {
namespace {

std::map<std::string, const Shape*, std::less<>>& EnumShapes() {
    // Enums sign up while statics are still being initialised, in no fixed order between source
    // files, so the map is built on first use.
    static std::map<std::string, const Shape*, std::less<>> shapes;
    return shapes;
}

}  // namespace

const Shape* FindEnumShape(std::string_view typeName) {
    const auto found = EnumShapes().find(typeName);
    return found == EnumShapes().end() ? nullptr : found->second;
}

void detail::AddEnumShape(std::string name, const Shape& shape) {
    // Keeps the address only, so the shape must live as long as the program, as the static in
    // ShapeOf does. A name that is already there keeps its first shape.
    EnumShapes().emplace(std::move(name), &shape);
}

Value detail::WriteEnum(int value, std::span<const Enumerator> enumerators) {
    // Where two members share a value, the first one gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? Value(value) : Value(found->name);
}

int detail::ReadEnum(const Value& value, std::span<const Enumerator> enumerators) {
    std::vector<std::string_view> names;
    for (const Enumerator& member : enumerators) {
        // Text is compared with names only, so a number in quotes doesn't match a member's value.
        if (value.IsText() ? value.AsText() == member.name : value == member.value) return member.value;
        names.push_back(member.name);
    }
    value.Reject(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::string detail::EnumName(int value, std::span<const Enumerator> enumerators) {
    const Value name = WriteEnum(value, enumerators);
    return name.IsText() ? name.AsText() : std::to_string(value);
}

Value detail::WriteFloats(std::span<const float> floats) {
    return Value::List(floats.begin(), floats.end());
}

void detail::ReadFloats(const Value& value, std::span<float> floats) {
    // One number fills every place, so 2 reads as [2, 2, 2] for three floats; a list must have
    // exactly the right length.
    if (!value.IsNumber() && (!value.IsList() || value.AsList().size() != floats.size())) {
        value.Reject(fmt::format("{} numbers", floats.size()));
    }
    for (size_t i = 0; i < floats.size(); ++i) floats[i] = FromValue<float>(value.IsList() ? value[i] : value);
}

Value detail::WriteRecord(const TypeInfo& type, const void* record) {
    Value::Table members;
    for (const FieldInfo& field : type.fields) {
        // Fields without a setter are left out, since ReadRecord could not put them back.
        if (field.set) members.emplace_back(field.name, field.get(const_cast<void*>(record)));
    }
    return members;
}

void detail::ReadRecord(const TypeInfo& type, const Value& value, void* record, const Resolver& resolver) {
    for (const auto& [name, member] : value.AsTable()) type.Set(record, name, member, resolver);
}

Entity* detail::ReadReference(const Value& value, const Resolver& resolver, bool (*accepts)(const Entity&),
                              const std::type_info& wanted) {
    Entity* named = value.IsNull() ? nullptr : resolver.Locate(value);
    // Null is a valid reference; only an object that lacks the wanted type is rejected.
    if (!named) return nullptr;
    if (Entity* facet = named->Facet(accepts)) return facet;
    value.Reject(fmt::format("an object with a {}", TypeName(wanted)));
}

Value Codec<Quat>::Write(const Quat& item) {
    return ToValue(ToEuler(item));
}

void Codec<Quat>::Read(const Value& value, Quat& item, const Resolver&) {
    item = FromEuler(FromValue<Vec3>(value));
}

Value Codec<Color>::Write(const Color& item) {
    return Value::List{item.r, item.g, item.b, item.a};
}

void Codec<Color>::Read(const Value& value, Color& item, const Resolver&) {
    if (value.IsText()) {
        const std::optional<Color> parsed = Color::Parse(value.AsText());
        if (!parsed) value.Reject("a colour such as \"#ffc83d\"");
        item = *parsed;
        return;
    }
    // Three channels get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1); other lists must
    // have four.
    const Vec4 channels = value.AsList().size() == 3 ? Vec4(FromValue<Vec3>(value), 1) : FromValue<Vec4>(value);
    item = {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace nextstop
