/*
 * Links the mission nodes found under this object into a running order, and copies them to and
 * from a saved list. InitNodes collects the nodes afresh, gives each its successors, initialises
 * them all and then starts the first. LoadNode only rebuilds the objects; the mission does not run
 * until InitNodes is called.
 */
#include "gameplay/guide/MissionHandle.h"

#include "platform/app/Application.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

bool IsSequence(const Ref<MissionNode>& node) {
    return node->type == MissionNode::MissionNodeType::Sequence;
}

}  // namespace

void MissionNodeData::Describe(Description<MissionNodeData>& d) {
    d.Field("name", &MissionNodeData::name)
        .Field("position", &MissionNodeData::position)
        .Field("angle", &MissionNodeData::angle)
        .Field("scale", &MissionNodeData::scale)
        .Field("bol", &MissionNodeData::bol)
        .Field("type", &MissionNodeData::type);
}

void MissionHandle::Describe(Description<MissionHandle>& d) {
    d.Field("loadPath", &MissionHandle::loadPath)
        .Field("nodesSave", &MissionHandle::nodesSave)
        .Field("nodes", &MissionHandle::nodes);
    d.State("nowTarget", &MissionHandle::nowTarget);
    d.Method("SaveNodes", &MissionHandle::SaveNodes)
        .Method("LoadNode", &MissionHandle::LoadNode)
        .Method("InitNodes", &MissionHandle::InitNodes);
}

void MissionHandle::InitNodes() {
    FindNodes();
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->nextNodes = SuccessorsOf(i);
    // All nodes are initialised before one starts, because initialising resets a node's name or
    // hides what it shows, and would undo a start.
    for (MissionNode* node : nodes) node->MissionInit();
    if (!nodes.empty()) nodes.front()->MissionStart();
}

// A sequence node leads to the run of parallel nodes right after it, or else to the next sequence
// node; a parallel node skips its neighbours and leads to the next sequence node. For S0, P1, P2,
// S3 this gives S0 both P1 and P2, gives P1 and P2 each S3, and gives S3 nothing.
std::vector<Ref<MissionNode>> MissionHandle::SuccessorsOf(size_t index) const {
    const auto next = nodes.begin() + static_cast<ptrdiff_t>(index) + 1;
    const auto sequence = std::find_if(next, nodes.end(), IsSequence);
    if (IsSequence(nodes[index]) && sequence != next) return {next, sequence};
    if (sequence == nodes.end()) return {};
    return {*sequence};
}

void MissionHandle::SaveNodes() {
    FindNodes();
    nodesSave.clear();
    // List order is saved order, and LoadNode creates the copies in that same order.
    for (const MissionNode* node : nodes) {
        const Transform& pose = node->transform();
        nodesSave.push_back(
            {node->nodeName, pose.Position(), pose.Angles(), pose.LocalScale(), node->isDown, node->type});
    }
}

void MissionHandle::LoadNode() {
    if (nodesSave.empty()) return;
    FindNodes();
    for (const Ref<MissionNode>& node : nodes) {
        if (!node) continue;  // It went with the node above it.
        // An author's template must not be saved with the old nodes still in its list.
        if (Application::Current().IsInEditor()) {
            DestroyNow(node->object());
        } else {
            Destroy(node->object());
        }
    }
    for (const MissionNodeData& saved : nodesSave) {
        // Each copy is created with this object as its parent, so a node saved from beneath
        // another node does not get that nesting back.
        Object& copy =
            Instantiate(GetTemplate(loadPath + saved.name), saved.position, FromEuler(saved.angle), &object());
        // This names the object only; the component's nodeName stays as the template has it, so
        // the two should agree for a later save to find the same template.
        copy.name = saved.name;
        copy.transform().SetLocalScale(saved.scale);
        auto& node = copy.Require<MissionNode>();
        node.type = saved.type;
        // Set here so that MissionStart need not search the parents for it.
        node.missionHandle = *this;
        node.isDown = saved.bol;
    }
    FindNodes();
}

void MissionCtrl::Describe(Description<MissionCtrl>& d) {
    d.Field("missionhandle", &MissionCtrl::missionhandle);
    d.Method("Load", &MissionCtrl::Load).Method("Save", &MissionCtrl::Save).Method("Init", &MissionCtrl::Init);
}

}  // namespace nextstop
