/*
 * Captures the marked objects under a node as a flat list and builds them again from their
 * templates. GetNowData gathers a tree with CaptureChildren, and TreeDataToUseData flattens it
 * into nodeList, parents first, with a depth on each entry. LoadAsset recovers the parents from
 * order and depth alone, so reordering the list changes the hierarchy.
 */
#include "devtools/nested/NestedPrefabNode.h"

#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

Object* TemplateNamed(const std::string& name) {
    if (Object* atPath = FindTemplate(name)) return atPath;
    for (const std::string& path : Content::List("templates", ".json")) {
        // The slash makes the whole last part match: "block" fits "yard/block" but not
        // "yard/redblock". The first match in the listing wins.
        if (path.ends_with("/" + name)) return FindTemplate(path);
    }
    return nullptr;
}

std::vector<NestedPrefabNodeDataTree> CaptureChildren(const Object& parent) {
    std::vector<NestedPrefabNodeDataTree> captured;
    for (Object* child : parent.Children()) {
        const auto* node = child->Get<NestedPrefabNode>();
        // An unmarked child is passed over with everything beneath it, even marked nodes.
        if (!node) continue;
        NestedPrefabNodeDataTree& tree = captured.emplace_back();
        tree.name = node->assetName;
        tree.position = child->transform().LocalPosition();
        tree.angle = child->transform().LocalAngles();
        tree.scale = child->transform().LocalScale();
        tree.prefab = TemplateNamed(node->assetName);
        if (auto* settings = child->Get<NestedPrefabExData>()) {
            // Refreshes dataList from the current fields; without it the copy below would hold an
            // older capture.
            settings->GetExData();
            tree.exData = settings->dataList;
        }
        if (!node->CreatBySelf) tree.list = CaptureChildren(*child);
    }
    return captured;
}

// The caller must have checked that the entry has a template.
Object& Build(const NestedPrefabPlacement& entry, Object& parent) {
    Object& made = Instantiate(*entry.prefab, &parent);
    made.transform().SetLocalPosition(entry.position);
    made.transform().SetLocalAngles(entry.angle);
    made.transform().SetLocalScale(entry.scale);
    if (auto* settings = made.Get<NestedPrefabExData>()) settings->SetExData(entry.exData);
    return made;
}

}  // namespace

void NestedPrefabNodeData::Describe(Description<NestedPrefabNodeData>& d) {
    using Self = NestedPrefabNodeData;
    d.Field("name", &Self::name)
        .Field("position", &Self::position)
        .Field("angle", &Self::angle)
        .Field("scale", &Self::scale)
        .Field("depth", &Self::depth)
        .Field("prefab", &Self::prefab)
        .Field("exData", &Self::exData)
        .Field("isFirsrOfChild", &Self::isFirsrOfChild);
}

void NestedPrefabNodeDataTree::Describe(Description<NestedPrefabNodeDataTree>& d) {
    using Self = NestedPrefabNodeDataTree;
    d.Field("name", &Self::name)
        .Field("position", &Self::position)
        .Field("angle", &Self::angle)
        .Field("scale", &Self::scale)
        .Field("prefab", &Self::prefab)
        .Field("exData", &Self::exData)
        .Field("list", &Self::list);
}

void NestedPrefabNode::Describe(Description<NestedPrefabNode>& d) {
    using Self = NestedPrefabNode;
    d.Field("assetName", &Self::assetName)
        .Field("tag1", &Self::tag1)
        .Field("tag2", &Self::tag2)
        .Field("tag3", &Self::tag3)
        .Field("CreatBySelf", &Self::CreatBySelf)
        .Field("AutoCreat", &Self::AutoCreat)
        .Field("nodeList", &Self::nodeList);
    d.Method("LoadAsset", &Self::LoadAsset)
        .Method("GetNowData", &Self::GetNowData)
        .Method("CleanNodes", &Self::CleanNodes)
        .Method("FreashAssetName", &Self::FreashAssetName)
        .Method("TreeDataToUseData", &Self::TreeDataToUseData);
}

void NestedPrefabNode::OnFirstFrame() {
    if (AutoCreat) LoadAsset();
}

void NestedPrefabNode::GetNowData() {
    // Captured before the list is cleared, so an exception on the way leaves the old list whole.
    const std::vector<NestedPrefabNodeDataTree> tree = CaptureChildren(object());
    nodeList.clear();
    TreeDataToUseData(tree, 0);
}

void NestedPrefabNode::TreeDataToUseData(const std::vector<NestedPrefabNodeDataTree>& siblings, int depth) {
    for (const NestedPrefabNodeDataTree& node : siblings) {
        // Only the placement part of the node is copied, without its subtree. For A holding B,
        // followed by C, the entries are A at 0, B at 1 and C at 0, with A and B marked as first.
        nodeList.push_back({node, depth, &node == &siblings.front()});
        TreeDataToUseData(node.list, depth + 1);
    }
}

void NestedPrefabNode::CleanNodes() {
    // Walks a copy, because destroying a child changes the list of children. Children without a
    // node component stay.
    for (Object* child : std::vector(object().Children())) {
        if (child->Get<NestedPrefabNode>()) DestroyNow(*child);
    }
}

void NestedPrefabNode::LoadAsset() {
    CleanNodes();
    // The element at index d is the parent for an entry of depth d, starting with this object at
    // 0.
    std::vector<Ref<Object>> parents{object()};
    for (size_t index = 0; index < nodeList.size(); ++index) {
        const NestedPrefabNodeData& entry = nodeList[index];
        const bool hasParent = entry.depth >= 0 && entry.depth < std::ssize(parents);
        // Drops finished branches. With depths 0, 1, 1, the third entry cuts {root, A, B} to
        // {root, A} and lands under A. An entry can thus be at most one level deeper than the last
        // one built.
        if (hasParent) parents.resize(entry.depth + 1);
        if (hasParent && entry.prefab) {
            parents.emplace_back(Build(entry, *parents.back()));
            continue;
        }
        Log::Error("{}: node {} (\"{}\", depth {}) has {}, and is left out with all under it", object().name, index,
                   entry.name, entry.depth, hasParent ? "no template" : "an impossible depth");
        while (index + 1 < nodeList.size() && nodeList[index + 1].depth > std::max(entry.depth, 0)) ++index;
    }
}

}  // namespace nextstop
