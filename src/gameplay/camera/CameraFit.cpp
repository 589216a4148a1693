/*
 * Copies its scale to the rigs that target its object and also to their presets, because switching
 * to a preset overwrites the rig's own scale.
 */
#include "gameplay/camera/CameraFit.h"

#include "gameplay/camera/SmoothFollow.h"
#include "platform/scene/Find.h"

namespace nextstop {

void CameraFit::Describe(Description<CameraFit>& d) {
    d.Field("distanceScale", &CameraFit::distanceScale);
}

void CameraFit::OnFirstFrame() {
    for (SmoothFollow* rig : FindAll<SmoothFollow>()) {
        if (rig->target != &object()) continue;
        rig->distanceScale = distanceScale;
        for (SmoothFollowData& preset : rig->cameraList) preset.distanceScale = distanceScale;
    }
}

}  // namespace nextstop
