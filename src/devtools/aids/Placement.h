#pragma once

#include "platform/scene/Component.h"

// Aids for putting objects in their places.
namespace nextstop {

/// Templates to be looked up by name.
class SceneObjectPrefabList : public Component {
public:
    static void Describe(Description<SceneObjectPrefabList>& d);

    std::vector<Ref<Object>> prefabs;

    /// Also drops what is missing, and reports names that occur twice.
    void SortPrefabList();
    /// The last of that name, or null.
    Object* GetPrefab(const std::string& name) const;
};

/// Puts one object in another's place.
class SceneObjectPrefabReplace : public Component {
public:
    static void Describe(Description<SceneObjectPrefabReplace>& d);
    /// `target` takes the source's parent, place among its siblings, pose and rectangle; unless told otherwise, also
    /// its name and scale.
    static void CopyTransformInfo(const Object& source, Object& target, bool usePrefabName, bool ignoreLocalScale);

    Ref<Object> targetPrefab;
    Ref<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;
};

/// Moves an object's origin, while its children stay where they are.
class AnchorLocalPosition : public Component {
public:
    static void Describe(Description<AnchorLocalPosition>& d);

    /// Multiplies the local position: (1, 0, 1) drops the origin to its parent's floor.
    Vec3 anchorValue{1};
    Vec3 targetPosition{0};

    void Reset() { targetPosition = transform().LocalPosition(); }
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
};

}  // namespace nextstop
