#pragma once

#include "shell/garage/Garage.h"

namespace nextstop {

/// Lights the garage's red markers: on a tab where a video would unlock something, and on a waiting daily reward.
class GarageUnlockCheck : public Component {
public:
    static void Describe(Description<GarageUnlockCheck>& d);

    Ref<Garage> targetGarage;
    Ref<Object> paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable;
    Ref<Object> dailyRed1, dailyRed2;
    float freshInterval = 0.2f;  ///< seconds of game time
    /// Below zero it stops refreshing.
    float freshLeftTime = 0;

    void OnFrame() override;

private:
    void Refresh();

    // As of the last refresh.
    int preCoinCount = -1;
    std::shared_ptr<UserData> userData;
    std::shared_ptr<Car> preCarData;
};

}  // namespace nextstop
