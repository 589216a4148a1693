#pragma once

#include "gameplay/traffic/AICar.h"
#include "platform/scene/Layers.h"

namespace nextstop {

/// What makes an AICar good company: it waits while its way is blocked, and its model tilts with the road.
class Motorist : public Component {
public:
    static void Describe(Description<Motorist>& d);

    Ref<Object> model;
    /// What it waits for, and how far ahead of its middle it looks, in metres.
    LayerMask yieldsTo;
    float lookAhead = 8;

    void OnPhysicsStep() override;

private:
    bool IsBlocked() const;
};

/// A level's oncoming traffic. It joins the tiles' lanes into one, from the end tile's tunnel to the start tile's, and
/// keeps cars going round it.
class TrafficFlow : public Component {
public:
    static void Describe(Description<TrafficFlow>& d);

    /// Metres of lane for each car; 0 leaves the road empty.
    float spacing = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void JoinLanes();

    Ref<RoadPoint> source_;
    std::vector<Ref<AICar>> cars_;
};

}  // namespace nextstop
