#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

struct Car;
class Material;

/// Dresses a bus from its garage record and gives its controller the upgraded handling: when it is created, and
/// whenever "FreashPartyBusSurface" is posted.
class BusLooks : public Component {
public:
    static void Describe(Description<BusLooks>& d);

    std::shared_ptr<Material> body;
    std::shared_ptr<Material> wheel;
    std::string CarName = "car1";     ///< The key of its `Car` record.
    std::vector<Ref<Object>> borads;  ///< Entry i shows when the bus's i-th board is owned.

    void FreashPartyBusSurface();

    void OnCreate() override;

protected:
    /// What differs between the kinds of bus. Paint, boards and handling are done by then.
    virtual void Finish(const Car& car) = 0;
    static void Paint(Material* material, const std::string& texture);
};

}  // namespace nextstop
