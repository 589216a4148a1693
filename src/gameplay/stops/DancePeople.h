#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Event.h"

namespace nextstop {

/// A waiting passenger and the escort who sees them to the bus. It stands beside its bay, an object named "ParkArea".
class DancePeople : public Component {
public:
    static void Describe(Description<DancePeople>& d);

    std::vector<std::string> danceArray;
    Ref<Animator> police;  ///< the escort
    Ref<Animator> people;  ///< the passenger
    /// For the stop's own show.
    Event<> onBoarded;

    std::vector<Ref<Object>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;

    /// Both appear at the first point and walk to the second, the bus's door.
    void WalkToTarget(const std::vector<Ref<Object>>& points);
    /// At the door.
    void OnWalkOver();
    /// Aboard.
    void OnWalkOver2();
    void SetSpeed() { people->speed = 1; }
    void PlayDance() {}
};

/// Starts one state of the animator on its object.
class PoliceAnimatorCtrl : public Component {
public:
    static void Describe(Description<PoliceAnimatorCtrl>& d) { d.Field("clipName", &PoliceAnimatorCtrl::clipName); }

    std::string clipName;

    void OnFirstFrame() override { object().Require<Animator>().Play(clipName); }
};

}  // namespace nextstop
