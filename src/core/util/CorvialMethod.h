#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace nextstop {

/// Small operations on lists, objects and texts that several floors share. All of it is static; it is a component so
/// that tools can reach it by name.
class CorvialMethod : public Component {
public:
    static void Describe(Description<CorvialMethod>& d);

    /// Drops the entries that are null or destroyed.
    template <class T>
    static void ClearNullItem(std::vector<Ref<T>>& list) {
        std::erase(list, nullptr);
    }

    /// Dictionary order: letters compare without their case, and lower case comes first among equals.
    static bool NameComesBefore(const std::string& a, const std::string& b);

    /// For objects, and for components by their object's name. Every entry must be alive.
    template <class T>
    static void SortByName(std::vector<Ref<T>>& list, bool decrease = false) {
        const auto name = [](const Ref<T>& item) -> const std::string& {
            if constexpr (std::same_as<T, Object>) {
                return item->name;
            } else {
                return item->object().name;
            }
        };
        std::ranges::sort(list, NameComesBefore, name);
        if (decrease) std::ranges::reverse(list);
    }

    // An object's first component of that type, for `root` and all under it, parents first.
    static std::vector<Ref<Component>> GetComponentsInChildren(const Object& root, const std::string& typeName,
                                                               bool includeInactive);
    static Component* GetComponentInChildren(const Object& root, const std::string& targetTypeName,
                                             bool includeInactive);

    static bool IsInLayerMask(const Object& object, LayerMask layerMask) { return layerMask.Has(object.layer); }

    /// Groups the characters before the last ".": "1234.56", 3 and "," give "1,234.56".
    static std::string ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                                         std::string_view targetSeparatedString);
};

}  // namespace nextstop
