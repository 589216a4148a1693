#pragma once

#include "gameplay/guide/GuidePoints.h"

namespace nextstop {

/// The arrow that rides on the bus and points at the next guide point. It removes itself when there is none.
class MissionArrow : public Component {
public:
    static void Describe(Description<MissionArrow>& d);

    Ref<Object> target;  ///< what it rides on
    Vec3 angleOffset;    ///< degrees: its tilt in the next frame
    float value1 = 15;   ///< degrees of pitch when the point is ahead or behind
    float value2 = 20;   ///< degrees of roll when it is to one side
    bool show = true;
    /// The way the target heads and the way the arrow points, both level.
    Vec3 point, point2;
    Ref<GuidePointManeger> _guidePointManager;

    void OnAfterFrame() override;

private:
    void PointAt(Vec3 goal);
    void ChooseTilt();
};

}  // namespace nextstop
