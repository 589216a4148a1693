#pragma once

#include "platform/reflect/Json.h"
#include "promotion/protocol/PromotTypes.h"

namespace nextstop::Ostrana::JsonCustom {

/// Compact, with the fields in their described order.
template <class T>
std::string ToJson(const T& record) {
    return nextstop::ToJson(ToValue(record));
}

/// Fills `record`, which is of that shape. False, with an error in the log, when the text is not such a record.
bool ReadInto(const std::string& json, const Shape& shape, void* record);

/// Unknown keys and nulls are passed over, and a number may stand for a text; any other wrong kind gives nothing.
template <class T>
std::optional<T> ToObject(const std::string& json) {
    T record;
    return ReadInto(json, ShapeOf<T>(), &record) ? std::optional(std::move(record)) : std::nullopt;
}

std::vector<std::string> EnumIntToString(const ResourceTypes& types);

}  // namespace nextstop::Ostrana::JsonCustom
