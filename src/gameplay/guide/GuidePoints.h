#pragma once

#include "gameplay/minimap/MiniMapPoint.h"
#include "platform/physics/Listeners.h"
#include "platform/scene/Notifications.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(GuideType, Start, End, Other)

/// A gate along the road that the guide arrow points at. Anything that enters passes it, so keep it on the layer
/// "Guide", which traffic does not touch.
class GuidePoints : public Component, public TriggerListener {
public:
    static void Describe(Description<GuidePoints>& d);

    GuideType _thisGuideType = GuideType::Other;
    /// Not passed yet.
    bool isActive = true;
    /// Optional; the one on its own object unless set.
    Ref<MiniMapPoint> thisminiMap;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Keeps the level's guide points in the order they were announced, and knows the first that is not passed.
class GuidePointManeger : public Component {
public:
    static void Describe(Description<GuidePointManeger>& d);

    std::vector<Ref<GuidePoints>> guidePointList;
    Ref<GuidePoints> nowTarget;

    // Notifications.
    void getNowTarget();
    void addGuidePoint(const Notification& notification);

    void OnCreate() override;
};

}  // namespace nextstop
