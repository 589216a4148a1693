#pragma once

#include "gameplay/stops/ParkArea.h"

namespace nextstop::playtest {

/// The way through the running level: its driving lines end to end, drawn aside into each bay. Places on it are metres
/// from its start.
class Route {
public:
    struct Stop {
        Ref<ParkArea> bay;
        float at;
        /// m from the bay's middle to the inner edges of its side lines (x) and of its end lines (y).
        Vec2 inside{INFINITY};
    };

    /// Begins with the line that `bus` stands on, and runs straight into each bay for `runUp` m, or at least 12, before
    /// its stop. Throws when the level has none.
    explicit Route(const Transform& bus, float runUp = 0);

    /// Beyond its ends the route goes straight on.
    Vec3 At(float place) const;
    Vec3 Heading(float place) const { return Normalized(At(place + 1) - At(place - 1)); }
    /// 1 / m, of bends and crests alike.
    float Curvature(float place) const;
    /// The place between the two that is nearest to `point`.
    float Nearest(Vec3 point, float from, float to) const;
    float Length() const { return static_cast<float>(points_.size() - 1); }
    /// In driving order.
    const std::vector<Stop>& Stops() const { return stops_; }

private:
    void VisitBay(ParkArea& bay, float runUp);

    std::vector<Vec3> points_;  ///< a metre apart
    std::vector<Stop> stops_;
};

}  // namespace nextstop::playtest
