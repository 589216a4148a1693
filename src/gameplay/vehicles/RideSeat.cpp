/*
 * Polls the vehicle's isCanUse flag each frame and swaps walker, driver and camera target when it
 * changes.
 */
#include "gameplay/vehicles/RideSeat.h"

#include "gameplay/camera/SmoothFollow.h"
#include "gameplay/vehicles/VehicleController.h"

namespace nextstop {

void RideSeat::Describe(Description<RideSeat>& d) {
    d.Field("walker", &RideSeat::walker)
        .Field("driver", &RideSeat::driver)
        .Field("exit", &RideSeat::exit)
        .Field("camera", &RideSeat::camera);
}

void RideSeat::OnFrame() {
    const bool ridden = object().Require<VehicleController>().isCanUse;
    // The driver's own active flag remembers the last state, so the swap below runs once per
    // change.
    if (ridden == driver->IsActiveSelf()) return;
    driver->SetActive(ridden);
    if (camera) camera->target = ridden ? &object() : walker.Get();
    if (!walker) return;
    // Only the yaw is taken, so a tilted vehicle still leaves the walker upright.
    walker->transform().SetPose(exit->transform().Position(), AngleAxis(transform().Angles().y, kUp));
    walker->SetActive(!ridden);
}

}  // namespace nextstop
