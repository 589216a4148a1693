/*
 * Implements three placement aids: a list of templates found by name, a copy of one object's
 * placement onto another, and an origin shift that leaves the children where they are. The list
 * relies on CorvialMethod for clearing and sorting. The other two write to transforms directly,
 * and the order of their steps matters, since a parent or an origin has to be settled before what
 * is measured from it.
 */
#include "devtools/aids/Placement.h"

#include "core/util/CorvialMethod.h"

namespace nextstop {

void SceneObjectPrefabList::Describe(Description<SceneObjectPrefabList>& d) {
    d.Field("prefabs", &SceneObjectPrefabList::prefabs)
        .Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList)
        .Method("GetPrefab", &SceneObjectPrefabList::GetPrefab);
}

void SceneObjectPrefabList::SortPrefabList() {
    // Has to come first, since the sort and the loop below dereference every entry.
    CorvialMethod::ClearNullItem(prefabs);
    CorvialMethod::SortByName(prefabs);
    // Sorting puts identical names side by side, so comparing neighbours is enough; three of one
    // name give two reports. "Door" and "door" also end up adjacent but do not count as a
    // conflict.
    for (size_t i = 1; i < prefabs.size(); ++i) {
        if (prefabs[i - 1]->name != prefabs[i]->name) continue;
        Log::Error("{}Error name Conflict with element index {} and {}", object().name, i - 1, i);
    }
}

Object* SceneObjectPrefabList::GetPrefab(const std::string& name) const {
    // Searches from the back and skips null entries, because the list may not have been through
    // SortPrefabList.
    const auto last =
        std::find_if(prefabs.rbegin(), prefabs.rend(), [&](const Object* each) { return each && each->name == name; });
    return last == prefabs.rend() ? nullptr : last->Get();
}

void SceneObjectPrefabReplace::Describe(Description<SceneObjectPrefabReplace>& d) {
    using Self = SceneObjectPrefabReplace;
    d.Field("targetPrefab", &Self::targetPrefab)
        .Field("prefabList", &Self::prefabList)
        .Field("usePrefabName", &Self::usePrefabName)
        .Field("ignoreLocalScale", &Self::ignoreLocalScale)
        .Method("CopyTransformInfo", &Self::CopyTransformInfo);
}

void SceneObjectPrefabReplace::CopyTransformInfo(const Object& source, Object& target, bool usePrefabName,
                                                 bool ignoreLocalScale) {
    if (!usePrefabName) target.name = source.name;
    const Transform& from = source.transform();
    Transform& to = target.transform();
    // Read before SetParent, so that a kept scale is the one the target had before the move, even
    // if changing parents alters it.
    const Vec3 scale = ignoreLocalScale ? to.LocalScale() : from.LocalScale();
    target.SetParent(source.Parent());
    // The index counts among the children of the new parent, so the parent is set first.
    target.SetSiblingIndex(source.SiblingIndex());
    if (from.HasRect()) {
        to.SetAnchors(from.GetAnchors());
        to.SetAnchoredPosition3D(from.AnchoredPosition3D());
    } else {
        to.SetLocalPosition(from.LocalPosition());
    }
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(scale);
}

void AnchorLocalPosition::Describe(Description<AnchorLocalPosition>& d) {
    using Self = AnchorLocalPosition;
    d.Field("anchorValue", &Self::anchorValue)
        .Field("targetPosition", &Self::targetPosition)
        .Method("Reset", &Self::Reset)
        .Method("SetToAnchorPositionWithoutChangeChildren", &Self::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren", &Self::SetToTargetPositionWithoutChangeChildren);
}

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    // Multiplies axis by axis: (3, 2, 5) with anchorValue (1, 0, 1) gives (3, 0, 5).
    targetPosition = transform().LocalPosition() * anchorValue;
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    const Vec3 before = transform().Position();
    transform().SetLocalPosition(targetPosition);
    // Measured in world space, so it also holds under a turned or scaled parent. If the origin
    // drops by 2, `moved` is (0, -2, 0); a child carried from height 4 to 2 gets 2 - (-2) = 4
    // again.
    const Vec3 moved = transform().Position() - before;
    for (Object* child : object().Children()) child->transform().SetPosition(child->transform().Position() - moved);
}

}  // namespace nextstop
