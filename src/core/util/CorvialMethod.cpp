/*
 * Implements the shared helpers for name order, component lookup by type name and digit grouping.
 * Describe wraps them in lambdas that take an unused instance, because the helpers are static.
 * Both lookups run through GetComponentsInChildren, which checks the type name first and returns
 * an empty list when that is empty.
 */
#include "core/util/CorvialMethod.h"

#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

using Objects = std::vector<Ref<Object>>;

bool CheckTypeName(const std::string& typeName) {
    if (typeName.empty()) Log::Error("{}is NUll", typeName);
    return !typeName.empty();
}

}  // namespace

void CorvialMethod::Describe(Description<CorvialMethod>& d) {
    using Self = CorvialMethod;
    // The lists come back changed, since a tool cannot hand one over to be changed in place.
    d.Method("ClearNullItem",
             [](Self&, Objects list) {
                 ClearNullItem(list);
                 return list;
             })
        .Method("SortByName",
                [](Self&, Objects list, bool decrease) {
                    SortByName(list, decrease);
                    return list;
                })
        .Method("GetComponentsInChildren",
                [](Self&, const Object& root, const std::string& typeName, bool includeInactive) {
                    return GetComponentsInChildren(root, typeName, includeInactive);
                })
        .Method("GetComponentInChildren",
                [](Self&, const Object& root, const std::string& typeName, bool includeInactive) {
                    return Ref<Component>(GetComponentInChildren(root, typeName, includeInactive));
                })
        .Method("IsInLayerMask",
                [](Self&, const Object& object, LayerMask mask) { return IsInLayerMask(object, mask); })
        .Method("ToSeparatedNumber", [](Self&, const std::string& text, int count, const std::string& separator) {
            return ToSeparatedNumber(text, count, separator);
        });
}

bool CorvialMethod::NameComesBefore(const std::string& a, const std::string& b) {
    const int order = ToLower(a).compare(ToLower(b));
    // Names equal but for case are told apart by character code: 'a' (97) is above 'A' (65), so
    // "apple" > "Apple" holds and "apple" comes first. Identical names give false both ways, as
    // std::ranges::sort requires.
    return order != 0 ? order < 0 : a > b;
}

std::vector<Ref<Component>> CorvialMethod::GetComponentsInChildren(const Object& root, const std::string& typeName,
                                                                   bool includeInactive) {
    std::vector<Ref<Component>> found;
    if (!CheckTypeName(typeName)) return found;
    root.Search(includeInactive ? Inactive::Include : Inactive::Skip, [&](Object& object) {
        if (Component* component = object.Get(typeName)) found.emplace_back(component);
        return false;
    });
    return found;
}

Component* CorvialMethod::GetComponentInChildren(const Object& root, const std::string& targetTypeName,
                                                 bool includeInactive) {
    // With inactive objects left out, an inactive root gives null without a search. The list
    // version makes no such check of its own.
    if (!includeInactive && !root.IsActive()) return nullptr;
    const std::vector<Ref<Component>> all = GetComponentsInChildren(root, targetTypeName, includeInactive);
    // The list runs parents first, so the front entry is the root's own component if it has one.
    return all.empty() ? nullptr : all.front().Get();
}

std::string CorvialMethod::ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                                             std::string_view targetSeparatedString) {
    // Besides having no meaning as a group size, a count of 0 would keep `at` from ever moving,
    // and the loop below would not end.
    if (targetSeparatedCount <= 0) return targetString;
    // Without a dot, rfind returns npos, the largest value, and min falls back to the length of
    // the text.
    const auto end = static_cast<int>(std::min(targetString.rfind('.'), targetString.size()));
    // Goes from right to left, so an insertion does not shift the positions still to come.
    // "1234567" with 3 has end 7: at 4 it becomes "1234,567", at 1 "1,234,567", and -2 stops.
    // Stopping at 0 keeps "123" free of a leading separator.
    for (int at = end - targetSeparatedCount; at > 0; at -= targetSeparatedCount) {
        targetString.insert(at, targetSeparatedString);
    }
    return targetString;
}

}  // namespace nextstop
