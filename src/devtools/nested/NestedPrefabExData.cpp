#include "devtools/nested/NestedPrefabExData.h"

namespace nextstop {
namespace {

template <class T>
Value Parsed(std::optional<T> value) {
    if (!value) throw DataError("the text is not of its type");
    return *value;
}

Value ReadFlag(std::string_view text) {
    const std::string word = ToLower(std::string(Trim(text)));
    return Parsed(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt);
}

Value ReadFloat(std::string_view text) {
    return Parsed(ParseFloat(text));
}

Value ReadInt(std::string_view text) {
    return Parsed(ParseInt(text));
}

}  // namespace

void NestedPrefabsStringData::Describe(Description<NestedPrefabsStringData>& d) {
    using Self = NestedPrefabsStringData;
    d.Field("Name", &Self::Name).Field("type", &Self::type).Field("value", &Self::value);
}

void NestedPrefabExData::Describe(Description<NestedPrefabExData>& d) {
    d.Field("dataList", &NestedPrefabExData::dataList)
        .Method("GetExData", &NestedPrefabExData::GetExData)
        .Method("SetExData", &NestedPrefabExData::SetExData);
}

void NestedPrefabExData::SetExData(const Triples& list) {
    for (const NestedPrefabsStringData& triple : list) {
        const FieldInfo* field = Type().FindField(triple.Name);
        if (!field || !field->stored) {
            Log::Info("{} didn't have a field :({})", object().name, triple.Name);
            continue;
        }
        try {
            if (const std::optional<Value> value = Parse(triple)) SetField(*this, triple.Name, *value);
        } catch (const DataError&) {
            Log::Error("{} -> Field Name {} Set Value Error  -> type {} ->value  {}", object().name, triple.Name,
                       triple.type, triple.value);
        }
    }
}

std::optional<Value> NestedPrefabExData::Parse(const NestedPrefabsStringData& triple) {
    if (triple.type == StoredType<std::string>()) return triple.value;
    const std::pair<std::string, Value (*)(std::string_view)> readers[] = {
        {StoredType<bool>(), ReadFlag}, {StoredType<float>(), ReadFloat}, {StoredType<int>(), ReadInt}};
    for (const auto& [type, read] : readers) {
        if (triple.type == type) return read(triple.value);
        if (triple.type == "List." + type) return Value(StringToList<Value>(triple.value, read));
    }
    return std::nullopt;
}

}  // namespace nextstop
