#pragma once

#include "gameplay/bus/looks/BusLooks.h"

namespace nextstop {

/// A bus whose choice of wheels is a texture.
class PartyBus : public BusLooks {
public:
    static void Describe(Description<PartyBus>& d) { d.Base<BusLooks>(); }

protected:
    void Finish(const Car& car) override;
};

}  // namespace nextstop
