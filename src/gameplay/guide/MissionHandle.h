#pragma once

#include "gameplay/guide/MissionNode.h"

namespace nextstop {

/// A node, as its owner saves it.
struct MissionNodeData {
    static void Describe(Description<MissionNodeData>& d);

    std::string name;
    Vec3 position, angle;  ///< in the world
    Vec3 scale{1};         ///< local
    bool bol = false;      ///< the node's `isDown`
    MissionNode::MissionNodeType type = MissionNode::MissionNodeType::Sequence;
};

/// Owns the mission nodes under it, which run in hierarchy order.
class MissionHandle : public Component {
public:
    static void Describe(Description<MissionHandle>& d);

    /// Put before a node's name to find its template.
    std::string loadPath;
    std::vector<MissionNodeData> nodesSave;
    std::vector<Ref<MissionNode>> nodes;
    /// The node that started last.
    Ref<MissionNode> nowTarget;

    void SaveNodes();
    /// Replaces the nodes by the saved ones, if there are any.
    void LoadNode();
    /// Links the nodes and starts the first.
    void InitNodes();

private:
    void FindNodes() { nodes = object().GetAllInChildren<MissionNode>(); }
    std::vector<Ref<MissionNode>> SuccessorsOf(size_t index) const;
};

/// An author's buttons for a mission.
class MissionCtrl : public Component {
public:
    static void Describe(Description<MissionCtrl>& d);

    Ref<MissionHandle> missionhandle;

    void Load() { missionhandle->LoadNode(); }
    void Save() { missionhandle->SaveNodes(); }
    void Init() { missionhandle->InitNodes(); }
};

}  // namespace nextstop
