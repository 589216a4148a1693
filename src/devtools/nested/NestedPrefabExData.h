#pragma once

#include "platform/reflect/Text.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// One setting as text: a field's name, its type's name and its value.
struct NestedPrefabsStringData {
    static void Describe(Description<NestedPrefabsStringData>& d);

    std::string Name, type, value;

    std::string ToString() const { return fmt::format("({},{}, {})", Name, type, value); }
};

/// The base for settings that a node takes along when it is captured and rebuilt. A settings class describes its
/// fields, and registers them in GetExData. Flags, floats, ints, texts and lists of the first three come back.
class NestedPrefabExData : public Component {
public:
    using Triples = std::vector<NestedPrefabsStringData>;

    static void Describe(Description<NestedPrefabExData>& d);

    Triples dataList;

    virtual void GetExData() { dataList.clear(); }
    /// A missing field or a bad value is logged, and the rest are still set.
    virtual void SetExData(const Triples& list);

    template <class T>
    void RegisterValue(const T& value, std::string name) {
        dataList.push_back({std::move(name), StoredType<T>(), TextOf(value)});
    }
    template <class T>
    void RegisterListValue(const std::vector<T>& list, std::string name) {
        dataList.push_back({std::move(name), "List." + StoredType<T>(), ListToString(list)});
    }

    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) text.append(i > 0 ? "," : "").append(TextOf<T>(list[i]));
        return text;
    }
    template <class T>
    static std::vector<T> StringToList(std::string_view text, const std::function<T(std::string_view)>& parse) {
        std::vector<T> list;
        if (text.empty()) return list;
        for (const std::string& piece : Split(text, ',')) list.push_back(parse(Trim(piece)));
        return list;
    }
    /// By the name of any described enumeration: an unknown member is logged, and gives the enumeration's value 0; an
    /// unknown enumeration throws DataError.
    static Value GetEnumValue(std::string_view enumType, std::string_view text);
    /// An unknown name is logged, and gives the value 0.
    template <class E>
    static E GetEnumValue(std::string_view text) {
        try {
            return FromValue<E>(text);
        } catch (const DataError& error) {
            Log::Error("Parse Error:{}", error.what());
            return {};
        }
    }

private:
    template <class T>
    static std::string StoredType() {
        if constexpr (std::same_as<T, bool>) return "System.Boolean";
        if constexpr (std::same_as<T, float>) return "System.Single";
        if constexpr (std::same_as<T, int>) return "System.Int32";
        if constexpr (std::same_as<T, std::string>) return "System.String";
        return TypeName(typeid(T));
    }

    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(value);
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
            return ToText(value);
        } else {
            return fmt::to_string(value);
        }
    }

    /// None for a type that does not come back. Throws on a value that is not of its type.
    static std::optional<Value> Parse(const NestedPrefabsStringData& triple);
};

}  // namespace nextstop
