/*
 * Carries a mission step from waiting to running to finished. The base methods keep the flag, the
 * object's name and the handle's nowTarget, and the two kinds of node add what is shown and the
 * condition that completes them. The base MissionComplete does not start the successors, so a new
 * kind of node has to call StartNextNodes itself.
 */
#include "gameplay/guide/MissionNode.h"

#include "gameplay/guide/MissionHandle.h"
#include "gameplay/stops/ParkArea.h"
#include "platform/input/Input.h"

namespace nextstop {

void MissionNode::Describe(Description<MissionNode>& d) {
    d.Field("nodeName", &MissionNode::nodeName)
        .Field("isActive", &MissionNode::isActive)
        .Field("type", &MissionNode::type)
        .Field("nextNodes", &MissionNode::nextNodes)
        .Field("missionHandle", &MissionNode::missionHandle)
        .Field("isDown", &MissionNode::isDown);
    d.Method("MissionInit", &MissionNode::MissionInit)
        .Method("MissionStart", &MissionNode::MissionStart)
        .Method("MissionComplete", &MissionNode::MissionComplete)
        .Method("MissionFail", &MissionNode::MissionFail)
        .Method("StartNextNodes", &MissionNode::StartNextNodes)
        .Method("RecordData", &MissionNode::RecordData);
}

void MissionNode::MissionStart() {
    isActive = true;
    object().name = nodeName + "--Running...";
    // A node that was placed by hand may have no handle set; one above it in the hierarchy is then
    // used, and without one the node still runs.
    if (!missionHandle) missionHandle = object().GetInParents<MissionHandle>();
    if (missionHandle) missionHandle->nowTarget = *this;
}

void MissionNode::MissionComplete() {
    object().name = nodeName + "-Finish";
    isActive = false;
}

void MissionNode::StartNextNodes() {
    for (MissionNode* next : nextNodes) {
        if (next) next->MissionStart();
    }
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    SetActive(view, false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    SetActive(view, true);
}

void GuidePointNode::MissionComplete() {
    SetActive(view, false);
    MissionNode::MissionComplete();
    // Comes last, so this node is already inactive and hidden when its successors start and take
    // over nowTarget.
    StartNextNodes();
}

void GuidePointNode::OnTriggerEnter(Collider& other) {
    // A trigger entered before the node starts, or after it has completed, is ignored.
    if (isActive && IsParkCube(other)) MissionComplete();
}

void MClickMissionNode::MissionStart() {
    MissionNode::MissionStart();
    SetActive(s, true);
}

void MClickMissionNode::MissionComplete() {
    MissionNode::MissionComplete();
    SetActive(s, false);
    StartNextNodes();
}

void MClickMissionNode::OnFrame() {
    // Completing clears isActive, so later presses do nothing unless the node is started again.
    if (isActive && Input::KeyDown("A")) MissionComplete();
}

}  // namespace nextstop
