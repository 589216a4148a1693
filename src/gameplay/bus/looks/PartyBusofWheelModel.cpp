/*
 * Replaces the wheel objects with copies of the model named by the garage record, and points the
 * controller at the new ones. `Finish` looks up the controller before `SwapWheels` needs it, then
 * has the gearbox rebuilt.
 */
#include "gameplay/bus/looks/PartyBusofWheelModel.h"

#include "core/data/GameDataExtensions.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

// Same order as `currentWheel`, since `SwapWheels` uses one index for both; changing one alone
// would put models on the wrong corners.
constexpr std::array kControllerWheels = {
    &BusRunningGear::FrontRightWheelTransform, &BusRunningGear::FrontLeftWheelTransform,
    &BusRunningGear::RearRightWheelTransform, &BusRunningGear::RearLeftWheelTransform};

}  // namespace

void PartyBusofWheelModel::Describe(Description<PartyBusofWheelModel>& d) {
    using Self = PartyBusofWheelModel;
    d.Base<BusLooks>()
        .Field("currentWheel", &Self::currentWheel)
        .Field("targetWheels", &Self::targetWheels)
        .Field("boradHolders", &Self::boradHolders)
        .Field("wheelFilters", &Self::wheelFilters)
        .Field("wheelcollider", &Self::wheelcollider)
        .Field("lan", &Self::lan)
        .Field("nowConnetBody", &Self::nowConnetBody)
        .Field("tempbrakeTorque", &Self::tempbrakeTorque)
        .State("targetCar", &Self::targetCar)
        .Method("GetWheelMeshByKey", &Self::GetWheelMeshByKey);
}

std::shared_ptr<Mesh> PartyBusofWheelModel::GetWheelMeshByKey(const std::string& key) const {
    // Empty entries are passed over, so a gap in the list does no harm.
    const auto found = std::ranges::find_if(targetWheels, [&](const auto& mesh) { return mesh && mesh->name == key; });
    return found == targetWheels.end() ? nullptr : *found;
}

void PartyBusofWheelModel::Finish(const Car& car) {
    Log::Info("CarTex/{}", car.nowpaint->resouce.Get());
    targetCar = object().Get<ZuvCarControllerV2>();
    const std::string path = "Wheel/" + car.nowwheel->resouce.Get();
    if (const Object* model = FindTemplate(path)) {
        SwapWheels(*model);
    } else {
        Log::Error("{} keeps its wheels: there is no template \"{}\"", CarName, path);
    }
    // Runs even if the wheels were not swapped, because the base class has just written a new
    // `engine.maxspeed`.
    if (targetCar) targetCar->EngineCurveInit();
}

void PartyBusofWheelModel::SwapWheels(const Object& model) {
    for (size_t i = 0; i < currentWheel.size(); ++i) {
        Object& old = *currentWheel[i];
        Object& fresh = Instantiate(model, old.Parent());
        fresh.transform().CopyFrom(old.transform());
        // A fifth wheel and those after it are swapped too, but the controller has no place for
        // them here.
        if (targetCar && i < kControllerWheels.size()) (*targetCar).*kControllerWheels[i] = fresh;
        currentWheel[i] = fresh;
        // Comes last: the old wheel supplies the parent and transform, and both references have
        // moved to the new one by now.
        Destroy(old);
    }
}

}  // namespace nextstop
