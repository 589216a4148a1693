#pragma once

#include "platform/physics/Listeners.h"

namespace nextstop {

class MissionHandle;

/// One step of a mission. Its object's name shows its state.
class MissionNode : public Component {
public:
    static void Describe(Description<MissionNode>& d);

    /// Parallel nodes in a row start together, and the first of them to complete moves the mission on.
    enum class MissionNodeType { Sequence, Parallel };
    BOOST_DESCRIBE_NESTED_ENUM(MissionNodeType, Sequence, Parallel)

    std::string nodeName;  ///< also the name of its template
    bool isActive = false;
    MissionNodeType type = MissionNodeType::Sequence;
    std::vector<Ref<MissionNode>> nextNodes;
    Ref<MissionHandle> missionHandle;
    bool isDown = false;

    virtual void MissionInit() { object().name = nodeName; }
    virtual void MissionStart();
    virtual void MissionComplete();
    virtual void MissionFail() {}
    void StartNextNodes();
    void RecordData() {}
};

/// Completes when the bus reaches it.
class GuidePointNode : public MissionNode, public TriggerListener {
public:
    static void Describe(Description<GuidePointNode>& d) { d.Base<MissionNode>().Field("view", &GuidePointNode::view); }

    Ref<Object> view;  ///< shown while it runs

    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Completes when the key A is pressed.
class MClickMissionNode : public MissionNode {
public:
    static void Describe(Description<MClickMissionNode>& d) { d.Base<MissionNode>().Field("s", &MClickMissionNode::s); }

    Ref<Object> s;  ///< shown while it runs

    void MissionInit() override { SetActive(s, false); }
    void MissionStart() override;
    void MissionComplete() override;
    void OnFrame() override;
};

}  // namespace nextstop
