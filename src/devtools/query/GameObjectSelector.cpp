/*
 * Collects the entries that the conditions beside it later thin out, and offers static helpers for
 * asset filters, names and the hierarchy. SearchType walks the roots and fills `results` anew on
 * each run, so whatever a condition has removed can come back with the next search. The helpers
 * neither read nor change the selector's own fields: they work on their arguments. Describe
 * registers them next to the search, so that they can also be called by name.
 */
#include "devtools/query/GameObjectSelector.h"

#include "core/util/CorvialMethod.h"
#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

// Cuts at the first dot, so "A.B.C" gives "B.C", and a name without a dot comes back whole. The
// result is a view into the argument and must not outlive that text.
std::string_view PlainName(std::string_view typeName) {
    const size_t dot = typeName.find('.');
    return dot == typeName.npos ? typeName : typeName.substr(dot + 1);
}

}  // namespace

void GameObjectSelector::Describe(Description<GameObjectSelector>& d) {
    using Self = GameObjectSelector;
    d.Field("targetTypeName", &Self::targetTypeName)
        .Field("results", &Self::results)
        .Field("includeInactive", &Self::includeInactive)
        .Field("roots", &Self::roots);
    // The overloaded helpers go through lambdas, because the address of an overloaded name does
    // not say which one is meant.
    d.Method("Reset", &Self::Reset)
        .Method("SearchType", &Self::SearchType)
        .Method("GetFilterStr", [](Self&, AssetType type) { return GetFilterStr(type); })
        .Method("GetFilterStrOfType", [](Self&, std::string_view typeName) { return GetFilterStr(typeName); })
        .Method("IsSubAssetType", [](Self&, AssetType type) { return IsSubAssetType(type); })
        .Method("IsSubAssetTypeOfType", [](Self&, std::string_view typeName) { return IsSubAssetType(typeName); })
        .Method("CheckMinPosiiton", &Self::CheckMinPosiiton)
        .Method("CheckMaxPosiiton", &Self::CheckMaxPosiiton)
        .Method("GetRootParent", &Self::GetRootParent)
        .Method("IsParentContain", &Self::IsParentContain)
        .Method("RenameWithChildCount", &Self::RenameWithChildCount)
        .Method("indexOfCountId", &Self::indexOfCountId)
        .Method("FirstOrLastChildren", &Self::FirstOrLastChildren)
        .Method("SetParent", &Self::SetParent);
}

void GameObjectSelector::SearchType() {
    // Without this a second search would list its finds on top of the first.
    results.clear();
    for (size_t index = 0; index < roots.size(); ++index) {
        if (!roots[index]) {
            // A null root is reported by its index and passed over, so the roots after it are
            // still searched.
            Log::Error("Null Root Item Elemnt At Index{}", index);
        } else if (targetTypeName == kTransformType) {
            roots[index]->Search(includeInactive ? Inactive::Include : Inactive::Skip, [&](Object& each) {
                results.emplace_back(each);
                return false;
            });
        } else {
            const auto found = CorvialMethod::GetComponentsInChildren(*roots[index], targetTypeName, includeInactive);
            results.insert(results.end(), found.begin(), found.end());
        }
    }
}

std::string GameObjectSelector::GetFilterStr(AssetType targetType) {
    // All is no kind of its own, so it becomes the widest filter, while Mesh gives "t:Mesh". No
    // blank is added here; the overload for type names appends it.
    return targetType == AssetType::All ? "t:object" : "t:" + EnumName(targetType);
}

std::string GameObjectSelector::GetFilterStr(std::string_view typeName) {
    const std::string_view name = PlainName(typeName);
    // A component class, and the description of one, are what a script is here.
    if (name == "Component" || name == "TypeInfo") return GetFilterStr(AssetType::Script) + " ";
    // Only the names above and this one are translated. Any other goes through as it is, so
    // "Texture" gives "t:Texture " with its blank.
    if (name == "Object") return GetFilterStr(AssetType::Template) + " ";
    return fmt::format("t:{} ", name);
}

bool GameObjectSelector::IsSubAssetType(AssetType assetType) {
    return assetType == AssetType::Mesh || assetType == AssetType::Sprite || assetType == AssetType::Animation;
}

bool GameObjectSelector::IsSubAssetType(std::string_view typeName) {
    const auto kinds = Enumerators<AssetType>();
    // The spelling must match an enumerator exactly. A type that shares its name with none, such
    // as "Collider", ends the search at `end()` and is no sub-asset.
    const auto kind = std::ranges::find(kinds, PlainName(typeName), &Enumerator::name);
    return kind != kinds.end() && IsSubAssetType(static_cast<AssetType>(kind->value));
}

// Climbs one parent at a time. The result is null when the climb runs out of ancestors, and
// `currentRoot` itself when `targetChild` is null.
Object* GameObjectSelector::GetRootParent(Object* currentRoot, Object* targetChild) {
    while (currentRoot && targetChild && !targetChild->IsUnder(*currentRoot)) currentRoot = currentRoot->Parent();
    return currentRoot;
}

bool GameObjectSelector::IsParentContain(const std::vector<Ref<Object>>& list, Object* targetTransform) {
    // Null entries in the list hold nothing, and a null target is held by none.
    return targetTransform &&
           std::ranges::any_of(list, [&](const Object* each) { return each && targetTransform->IsUnder(*each); });
}

std::string GameObjectSelector::RenameWithChildCount(Object& target) {
    // The old count is cut off with its colon before the new one is added, so repeated calls do
    // not pile up suffixes. A position of 0 is a valid find, hence the test for >= 0 and not > 0.
    if (const int count = indexOfCountId(target.name); count >= 0) target.name.resize(count);
    return target.name += fmt::format(":{}", target.Children().size());
}

int GameObjectSelector::indexOfCountId(const std::string& str) {
    const size_t colon = str.rfind(':');
    // Only the last colon counts, and a number has to follow it: "A:B:7" gives 3, while "Road" and
    // "Road:x" give -1.
    return colon != str.npos && ParseInt(str.substr(colon + 1)) ? static_cast<int>(colon) : -1;
}

Object* GameObjectSelector::FirstOrLastChildren(Object& root, int index) {
    if (root.Children().empty()) return nullptr;
    // A negative odd index leaves a remainder of -1, which is not 0 either, so it picks the last
    // child too.
    return index % 2 == 0 ? root.Children().front() : root.Children().back();
}

}  // namespace nextstop
