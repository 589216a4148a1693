/*
 * Copies the world pose of `wheel` to its own transform each frame, leaving the last pose in `pos`
 * and `rot`; `wheel` has to be assigned before the first frame.
 */
#pragma once

#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {

/// Keeps a wheel's model on its collider.
class WheelFollow : public Component {
public:
    static void Describe(Description<WheelFollow>& d) {
        d.Field("wheel", &WheelFollow::wheel).State("pos", &WheelFollow::pos).State("rot", &WheelFollow::rot);
    }

    Ref<WheelCollider> wheel;
    Vec3 pos;
    Quat rot;

    void OnFrame() override {
        const Pose pose = wheel->WorldPose();
        pos = pose.position;
        rot = pose.rotation;
        transform().SetPose(pos, rot);
    }
};

}  // namespace nextstop
