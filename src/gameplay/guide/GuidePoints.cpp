/*
 * Tracks which gate comes next. A gate that is entered clears its flag and posts getNowTarget, and
 * the manager then searches its list from the front for the first gate still active. Gates
 * announced by addGuidePoint go to the end of that list, so the order of the posts sets the order
 * of the route.
 */
#include "gameplay/guide/GuidePoints.h"

namespace nextstop {

void GuidePoints::Describe(Description<GuidePoints>& d) {
    d.Field("_thisGuideType", &GuidePoints::_thisGuideType)
        .Field("isActive", &GuidePoints::isActive)
        .Field("thisminiMap", &GuidePoints::thisminiMap);
}

void GuidePoints::OnFirstFrame() {
    if (!thisminiMap) thisminiMap = object().Get<MiniMapPoint>();
}

void GuidePoints::OnTriggerEnter(Collider&) {
    Destroy(thisminiMap);
    // Cleared before the post, so that the search it asks for passes over this gate.
    isActive = false;
    Notifications::Post(this, "getNowTarget");
}

void GuidePointManeger::Describe(Description<GuidePointManeger>& d) {
    d.Field("guidePointList", &GuidePointManeger::guidePointList);
    d.State("nowTarget", &GuidePointManeger::nowTarget);
    d.Method("getNowTarget", &GuidePointManeger::getNowTarget)
        .Method("addGuidePoint", &GuidePointManeger::addGuidePoint);
}

void GuidePointManeger::OnCreate() {
    Notifications::Observe(*this, "getNowTarget");
    Notifications::Observe(*this, "addGuidePoint");
}

void GuidePointManeger::getNowTarget() {
    // An empty list leaves nowTarget as it was, whereas a list with no active gate sets it to
    // null.
    if (guidePointList.empty()) return;
    const auto next =
        std::ranges::find_if(guidePointList, [](const GuidePoints* point) { return point && point->isActive; });
    nowTarget = next == guidePointList.end() ? nullptr : next->Get();
}

void GuidePointManeger::addGuidePoint(const Notification& notification) {
    if (!notification.sender) return;
    // The sender may be any component on the gate's object. A gate announced twice is listed
    // twice, which does not change the search, since both entries share one flag.
    if (auto* point = notification.sender->object().Get<GuidePoints>()) guidePointList.emplace_back(point);
}

}  // namespace nextstop
