#pragma once

#include "devtools/nested/NestedPrefabExData.h"

namespace nextstop {

/// What is captured of one node.
struct NestedPrefabPlacement {
    /// The node's `assetName`.
    std::string name;
    Vec3 position{0}, angle{0}, scale{1};  ///< local
    Ref<Object> prefab;
    NestedPrefabExData::Triples exData;
};

/// A captured node with those under it.
struct NestedPrefabNodeDataTree : NestedPrefabPlacement {
    static void Describe(Description<NestedPrefabNodeDataTree>& d);

    std::vector<NestedPrefabNodeDataTree> list;
};

/// A captured node in the flat list, where parents come before their children.
struct NestedPrefabNodeData : NestedPrefabPlacement {
    static void Describe(Description<NestedPrefabNodeData>& d);

    /// 0 for a child of the root node.
    int depth = 0;
    bool isFirsrOfChild = false;
};

/// Captures the nodes under it into a list, and builds them again from their templates.
class NestedPrefabNode : public Component {
public:
    static void Describe(Description<NestedPrefabNode>& d);

    /// The template it stands for: its path, or the last part of that.
    std::string assetName;
    /// Free for the author's notes.
    std::string tag1, tag2, tag3;
    /// Its children are its own business, and are not captured.
    bool CreatBySelf = false;
    /// Rebuilds before its first frame.
    bool AutoCreat = false;
    std::vector<NestedPrefabNodeData> nodeList;

    /// An entry with no template or an impossible depth is logged, and left out with all under it.
    void LoadAsset();
    void GetNowData();
    /// At once, so that a capture in the same frame does not see them.
    void CleanNodes();
    void FreashAssetName() { assetName = object().name; }

    /// Appends the nodes to `nodeList`, each before those under it; `depth` is that of the first siblings.
    void TreeDataToUseData(const std::vector<NestedPrefabNodeDataTree>& siblings, int depth);

    void OnFirstFrame() override;
};

}  // namespace nextstop
