/*
 * Hides its markers on the first frame and, when SetCarPosition is called, switches the bus on and
 * gives it this node's position and rotation.
 */
#include "gameplay/level/SetCarPositionNode.h"

#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/level/CarParkGameRule.h"
#include "platform/scene/Find.h"

namespace nextstop {

void SetCarPositionNode::Describe(Description<SetCarPositionNode>& d) {
    d.Field("meshs", &SetCarPositionNode::meshs);
    d.Method("SetCarPosition", &SetCarPositionNode::SetCarPosition);
}

void SetCarPositionNode::OnFirstFrame() {
    for (MeshRenderer* mesh : meshs) nextstop::SetEnabled(mesh, false);
}

void SetCarPositionNode::SetCarPosition() {
    const Ref<CarParkGameRule> rule = Find<CarParkGameRule>();
    // The rule must already hold its userCar, so call this after the bus has been assigned or
    // spawned.
    Object& bus = rule->userCar->object();
    bus.SetActive(true);
    bus.transform().SetPose(transform().Position(), transform().Rotation());
}

}  // namespace nextstop
