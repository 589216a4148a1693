#pragma once

#include "platform/animation/Animator.h"

namespace nextstop {

/// A seated driver, who leans with the steering.
class DriverMan : public Component {
public:
    static void Describe(Description<DriverMan>& d);

    Ref<Animator> animator;
    float oldAxis = 0;

    void OnFirstFrame() override { animator = object().Require<Animator>(); }
    void OnFrame() override;
};

/// Keeps a hand or a foot of the animator on its object on a control.
class SetIKPosition : public Component, public IkClient {
public:
    static void Describe(Description<SetIKPosition>& d);

    Ref<Object> target;
    Ref<Animator> animator;  ///< When none is given, the one on its object.
    AvatarGoal type = AvatarGoal::LeftFoot;

    void OnAnimatorIK() override;
};

}  // namespace nextstop
