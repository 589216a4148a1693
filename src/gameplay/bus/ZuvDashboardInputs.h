#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Readings that a bus writes for a dashboard view.
class ZuvDashboardInputs : public Component {
public:
    static void Describe(Description<ZuvDashboardInputs>& d) {
        d.State("RPM", &ZuvDashboardInputs::RPM)
            .State("KMH", &ZuvDashboardInputs::KMH)
            .State("Gear", &ZuvDashboardInputs::Gear);
    }

    float RPM = 0;
    float KMH = 0;
    float Gear = 0;  ///< From 0; -1 in reverse.
};

}  // namespace nextstop
