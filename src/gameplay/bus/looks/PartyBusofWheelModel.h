#pragma once

#include "gameplay/bus/looks/BusLooks.h"

namespace nextstop {

class Mesh;
class WheelCollider;
class ZuvCarControllerV2;

/// A bus whose choice of wheels is a model, which replaces the old ones at every refresh.
class PartyBusofWheelModel : public BusLooks {
public:
    static void Describe(Description<PartyBusofWheelModel>& d);

    /// Front right, front left, rear right, rear left, and then any that the controller does not move.
    std::vector<Ref<Object>> currentWheel;
    std::vector<std::shared_ptr<Mesh>> targetWheels;
    Ref<ZuvCarControllerV2> targetCar;

    // Kept for a template's own use; nothing here reads them.
    std::vector<Ref<Object>> boradHolders, wheelFilters;
    std::vector<Ref<WheelCollider>> wheelcollider{4};
    Ref<Object> lan, nowConnetBody;
    float tempbrakeTorque = 0;

    /// The first of `targetWheels` with that name, or null.
    std::shared_ptr<Mesh> GetWheelMeshByKey(const std::string& key) const;

protected:
    void Finish(const Car& car) override;

private:
    void SwapWheels(const Object& model);
};

}  // namespace nextstop
