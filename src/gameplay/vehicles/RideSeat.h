#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

class SmoothFollow;

/// Shows who rides the VehicleController on its object: swaps the walker for the seated driver and back, and turns the
/// camera to whichever the player steers.
class RideSeat : public Component {
public:
    static void Describe(Description<RideSeat>& d);

    Ref<Object> walker;
    Ref<Object> driver;
    Ref<Object> exit;  ///< Where the walker gets off.
    Ref<SmoothFollow> camera;

    void OnFrame() override;
};

}  // namespace nextstop
