/*
 * Turns a completed bay into a boarding sequence. ParkOK keeps the bus's walking points and starts
 * the timer for the first passenger, and OnFrame ends the stop once nobody in the list is active.
 * Sending reads info, so ParkOK has to come first.
 */
#include "gameplay/stops/BusParkMission.h"

#include "gameplay/stops/DancePeople.h"
#include "platform/scene/Notifications.h"
#include "ui/tween/UITween.h"

namespace nextstop {

void BusParkMission::Describe(Description<BusParkMission>& d) {
    d.Field("list", &BusParkMission::list).Field("onParked", &BusParkMission::onParked);
    d.State("info", &BusParkMission::info)
        .State("nowindex", &BusParkMission::nowindex)
        .State("detect", &BusParkMission::detect);
    d.Method("Init", &BusParkMission::Init)
        .Method("ParkOK", &BusParkMission::ParkOK)
        .Method("Over", &BusParkMission::Over)
        .Method("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::Init() {
    Notifications::Post(this, "GoodAdd");
}

void BusParkMission::ParkOK(Object& obj) {
    detect = true;
    info = obj.Get<BusRoadInfo>();
    CallLater("Over", 1.5f);
    // Hides the stop but leaves it running, since Over and OnFrame still have work to do.
    transform().SetLocalScale(Vec3(0));
    onParked.Raise();
}

void BusParkMission::NextPeople() {
    // Counts up before sending, as passenger 0 belongs to Over. With three in the list it sends 1
    // and 2, and the failed send of 3 ends the chain.
    if (Send(++nowindex)) CallLater("NextPeople", 2);
}

bool BusParkMission::Send(int index) {
    if (index < 0 || index >= std::ssize(list)) return false;
    list[index]->WalkToTarget(info->list);
    return true;
}

void BusParkMission::OnFrame() {
    const auto waits = [](const DancePeople* passenger) { return passenger && passenger->object().IsActiveSelf(); };
    if (!detect || std::ranges::any_of(list, waits)) return;
    Destroy(object());
    UITween::HideTween("OpenBusDoor");
    Notifications::Post(this, "BusPeopleGoInOver");
}

}  // namespace nextstop
