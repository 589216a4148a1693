/*
 * Turns reply text into a described record in two passes: the parsed value is first thinned to
 * what the record's shape knows, then its members are set on the caller's record one at a time. A
 * DataError on the way is logged and becomes false, by which time earlier members may already be
 * set, so ToObject gives nothing rather than the half-filled record.
 */
#include "promotion/protocol/JsonCustom.h"

#include "promotion/PromotDebug.h"

namespace nextstop::Ostrana::JsonCustom {
namespace {

/// What is left of `value` for the strict reader of that shape.
Value Sifted(const Value& value, const Shape& shape) {
    // A number sent for a text field, such as 5, becomes the text "5".
    if (shape.kind == Shape::Kind::Text && value.IsNumber()) return nextstop::ToJson(value);
    if (shape.kind == Shape::Kind::List) {
        Value::List elements;
        for (const Value& element : value.AsList()) {
            if (!element.IsNull()) elements.push_back(Sifted(element, shape.element()));
        }
        return elements;
    }
    if (shape.kind == Shape::Kind::Record) {
        Value::Table members;
        for (const auto& [key, member] : value.AsTable()) {
            const FieldInfo* field = shape.record().FindField(key);
            // A null dropped here leaves the field at its default.
            if (field && !member.IsNull()) members.emplace_back(key, Sifted(member, *field->shape));
        }
        return members;
    }
    return value;
}

}  // namespace

bool ReadInto(const std::string& json, const Shape& shape, void* record) {
    const TypeInfo& type = shape.record();
    try {
        const Value members = Sifted(ParseJson(json), shape);
        for (const auto& [key, member] : members.AsTable()) type.Set(record, key, member);
        return true;
    } catch (const DataError& error) {
        PromotDebug::LogError("JsonTo {} Error:{} -> Exception:{}", type.name, json, error.what());
        return false;
    }
}

std::vector<std::string> EnumIntToString(const ResourceTypes& types) {
    std::vector<std::string> numbers;
    // The enum's number goes out as text: ShortVideo becomes "4".
    for (const PromotResourceType type : types) numbers.push_back(std::to_string(static_cast<int>(type)));
    return numbers;
}

}  // namespace nextstop::Ostrana::JsonCustom
