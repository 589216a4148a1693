/*
 * Plays one boarding as a chain of timed steps. WalkToTarget places the pair and starts the walk,
 * the end of that tween calls OnWalkOver, and a delayed call then reaches OnWalkOver2, which
 * closes the bay and tells the level.
 */
#include "gameplay/stops/DancePeople.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Notifications.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void DancePeople::Describe(Description<DancePeople>& d) {
    d.Field("danceArray", &DancePeople::danceArray)
        .Field("police", &DancePeople::police)
        .Field("people", &DancePeople::people)
        .Field("onBoarded", &DancePeople::onBoarded);
    d.State("walkPoints", &DancePeople::walkPoints)
        .State("nowPoint", &DancePeople::nowPoint)
        .State("walkToTarget", &DancePeople::walkToTarget);
    d.Method("WalkToTarget", &DancePeople::WalkToTarget)
        .Method("OnWalkOver", &DancePeople::OnWalkOver)
        .Method("OnWalkOver2", &DancePeople::OnWalkOver2)
        .Method("SetSpeed", &DancePeople::SetSpeed)
        .Method("PlayDance", &DancePeople::PlayDance);
}

void DancePeople::WalkToTarget(const std::vector<Ref<Object>>& points) {
    walkPoints = points;
    walkToTarget = true;
    // Needs at least two points, because at() throws on a shorter list. Points after the second
    // are stored but not walked.
    const Vec3 start = points.at(0)->transform().Position();
    const Vec3 door = points.at(1)->transform().Position();

    people->transform().SetLocalAngles({});
    police->transform().SetLocalAngles({});
    police->Play("IdleWalk");
    people->Play("WalkSad");
    // The whole pair is turned towards the door here, which is why both models had their own
    // angles cleared first.
    transform().SetPose(start, LookRotation(door - start));
    Tweens::Move(object(), door, 2).Eased(Ease::Linear).OnComplete(*this, [this] { OnWalkOver(); });
}

void DancePeople::OnWalkOver() {
    Audio::PlaySound("Door");
    police->CrossFade("IdleStand", 0.5f);
    // The move is given 2 seconds, but OnWalkOver2 hides the passenger after 0.5, about a quarter
    // of the way through.
    Tweens::MoveAlong(people->object(), 1, -1, 2).Relative().Eased(Ease::Linear);
    CallLater("OnWalkOver2", 0.5f);
}

void DancePeople::OnWalkOver2() {
    people->object().SetActive(false);
    if (const Object* stop = object().Parent()) SetActive(stop->Child("ParkArea"), false);
    Notifications::Post(this, "BusPeopleGoInOver");
    onBoarded.Raise();
}

}  // namespace nextstop
