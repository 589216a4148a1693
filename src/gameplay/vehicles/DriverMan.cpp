/*
 * Poses a driver from input and from fixed targets. DriverMan picks one of three animator states
 * by the sign of the steering, and SetIKPosition pulls a limb to its target whenever the animator
 * runs its IK step.
 */
#include "gameplay/vehicles/DriverMan.h"

#include "platform/input/Input.h"

namespace nextstop {

void DriverMan::Describe(Description<DriverMan>& d) {
    d.State("animator", &DriverMan::animator).State("oldAxis", &DriverMan::oldAxis);
}

void DriverMan::OnFrame() {
    const float steering = Input::Axis("Horizontal");
    const char* wanted = steering > 0 ? "DriveTurnRight" : steering < 0 ? "DriveTurnLeft" : "IdleDrive";
    // Fades only on a change, so holding the wheel over does not restart the pose.
    if (animator->CurrentState() != wanted) animator->CrossFadeSeconds(wanted, 0.1f);
    oldAxis = steering;
}

void SetIKPosition::Describe(Description<SetIKPosition>& d) {
    d.Field("target", &SetIKPosition::target)
        .Field("animator", &SetIKPosition::animator)
        .Field("type", &SetIKPosition::type);
}

void SetIKPosition::OnAnimatorIK() {
    // Looked up on first use, so an animator set in the template takes precedence.
    if (!animator) animator = object().Require<Animator>();
    if (target) animator->Reach(type, target->transform().Position());
}

}  // namespace nextstop
