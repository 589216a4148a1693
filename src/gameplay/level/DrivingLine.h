#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The way a bus takes across one piece of road, in one direction. End to end, a level's lines are its route.
class DrivingLine : public Component {
public:
    static void Describe(Description<DrivingLine>& d) { d.Field("points", &DrivingLine::points); }

    /// Local, along the middle of the lane.
    std::vector<Vec3> points;
};

}  // namespace nextstop
