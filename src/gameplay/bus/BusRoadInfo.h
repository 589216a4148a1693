#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// A bus's boarding path, on its "ParkCube".
class BusRoadInfo : public Component {
public:
    static void Describe(Description<BusRoadInfo>& d) { d.Field("list", &BusRoadInfo::list); }

    /// Where a passenger starts from, and then the door.
    std::vector<Ref<Object>> list;
};

}  // namespace nextstop
