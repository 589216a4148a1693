/*
 * Turns settings fields into triples of name, type name and text, and back again. A settings class
 * fills dataList through the Register templates, and SetExData later parses each triple and sets
 * the field of that name. Describe also offers the templates to callers by name, where the C++
 * type has to be picked from the value at run time. The type name written on registering decides
 * which reader Parse uses, so both sides must agree on it.
 */
#include "devtools/nested/NestedPrefabExData.h"

namespace nextstop {
namespace {

// Turns an empty result into a DataError, so the three readers below fail in the same way and
// SetExData can catch it per triple.
template <class T>
Value Parsed(std::optional<T> value) {
    if (!value) throw DataError("the text is not of its type");
    return *value;
}

Value ReadFlag(std::string_view text) {
    // Case and surrounding blanks do not matter: " True " gives true, while "1" or an empty text
    // throws.
    const std::string word = ToLower(std::string(Trim(text)));
    return Parsed(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt);
}

Value ReadFloat(std::string_view text) {
    return Parsed(ParseFloat(text));
}

Value ReadInt(std::string_view text) {
    return Parsed(ParseInt(text));
}

/// Calls `use` with the value as the type that it has: a flag, a whole number, a number or a text.
template <class Use>
void ByKind(const Value& value, Use use) {
    if (value.IsFlag()) {
        use(value.AsFlag());
    } else if (value.IsInteger()) {
        use(static_cast<int>(value.AsInteger()));
    } else if (value.IsNumber()) {
        use(static_cast<float>(value.AsNumber()));
    } else if (value.IsText()) {
        use(value.AsText());
    } else {
        value.Reject("a flag, a number or a text");
    }
}

/// The same for a list, whose first element tells the type of all.
template <class Use>
void ByElementKind(const Value& list, Use use) {
    const Value::List& items = list.AsList();
    if (items.empty()) throw DataError("an empty list does not tell the type of its elements");
    // The front element serves only to deduce T; the whole list is then converted to that type, so
    // [true, false] becomes a list of bool.
    ByKind(items.front(), [&]<class T>(const T&) { use(FromValue<std::vector<T>>(list)); });
}

}  // namespace

void NestedPrefabsStringData::Describe(Description<NestedPrefabsStringData>& d) {
    using Self = NestedPrefabsStringData;
    d.Field("Name", &Self::Name).Field("type", &Self::type).Field("value", &Self::value);
}

void NestedPrefabExData::Describe(Description<NestedPrefabExData>& d) {
    using Self = NestedPrefabExData;
    d.Field("dataList", &Self::dataList).Method("GetExData", &Self::GetExData).Method("SetExData", &Self::SetExData);
    // By name, the type of a value is the one it has.
    d.Method("RegisterValue",
             [](Self& self, const Value& value, const std::string& name) {
                 ByKind(value, [&](const auto& typed) { self.RegisterValue(typed, name); });
             })
        .Method("RegisterListValue",
                [](Self& self, const Value& list, const std::string& name) {
                    ByElementKind(list, [&](const auto& typed) { self.RegisterListValue(typed, name); });
                })
        .Method("ListToString",
                [](Self&, const Value& list) {
                    std::string text;
                    // An empty list gives an empty text here, because ByElementKind would throw on
                    // it.
                    if (!list.AsList().empty())
                        ByElementKind(list, [&](const auto& typed) { text = ListToString(typed); });
                    return text;
                })
        .Method("GetEnumValue", [](Self&, const std::string& enumType,
                                   const std::string& text) { return GetEnumValue(enumType, text); })
        .Method("StringToList", [](Self&, const std::string& text, const std::string& elementType) {
            // Lists of text are split here, since Parse has no reader for them. For other types
            // the element name gets its prefix: "System.Single" with "1, 2.5" is parsed as
            // "List.System.Single" and gives two floats.
            if (elementType == StoredType<std::string>()) {
                return Value(StringToList<Value>(text, [](std::string_view piece) { return Value(piece); }));
            }
            const std::optional<Value> list = Parse({"", "List." + elementType, text});
            if (!list) throw DataError(fmt::format("\"{}\" is not a type that settings take", elementType));
            return *list;
        });
}

Value NestedPrefabExData::GetEnumValue(std::string_view enumType, std::string_view text) {
    const Shape* shape = FindEnumShape(enumType);
    if (!shape) throw DataError(fmt::format("there is no described enumeration named \"{}\"", enumType));
    // Only the member's text is forgiven; the throw for an unknown enumeration is outside the try
    // and reaches the caller.
    try {
        return shape->normalise(Value(text), {});
    } catch (const DataError& error) {
        Log::Error("Parse Error:{}", error.what());
        return shape->initial();
    }
}

void NestedPrefabExData::SetExData(const Triples& list) {
    for (const NestedPrefabsStringData& triple : list) {
        const FieldInfo* field = Type().FindField(triple.Name);
        // Fields that are described but not stored are treated like missing ones.
        if (!field || !field->stored) {
            Log::Info("{} didn't have a field :({})", object().name, triple.Name);
            continue;
        }
        try {
            // A type that Parse does not know gives no value, and the field keeps what it had
            // without a log line. Setting is inside the try too, so a DataError from it costs only
            // this triple.
            if (const std::optional<Value> value = Parse(triple)) SetField(*this, triple.Name, *value);
        } catch (const DataError&) {
            Log::Error("{} -> Field Name {} Set Value Error  -> type {} ->value  {}", object().name, triple.Name,
                       triple.type, triple.value);
        }
    }
}

std::optional<Value> NestedPrefabExData::Parse(const NestedPrefabsStringData& triple) {
    // Text comes back exactly as stored, without trimming.
    if (triple.type == StoredType<std::string>()) return triple.value;
    const std::pair<std::string, Value (*)(std::string_view)> readers[] = {
        {StoredType<bool>(), ReadFlag}, {StoredType<float>(), ReadFloat}, {StoredType<int>(), ReadInt}};
    for (const auto& [type, read] : readers) {
        if (triple.type == type) return read(triple.value);
        // For "List.System.Int32" and "1, 2" the int row matches and gives [1, 2]; an empty text
        // gives an empty list.
        if (triple.type == "List." + type) return Value(StringToList<Value>(triple.value, read));
    }
    return std::nullopt;
}

}  // namespace nextstop
