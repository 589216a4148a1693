#pragma once

#include "platform/reflect/Description.h"

namespace nextstop {

/// How much grip a tyre has in one direction, as a share of the load on it.
struct FrictionCurve {
    static void Describe(Description<FrictionCurve>& d);

    float extremumSlip = 0.2f;     ///< The slip up to which the tyre keeps its peak grip.
    float extremumValue = 1;       ///< The peak grip.
    float asymptoteSlip = 0.6f;    ///< The slip from which the tyre slides freely.
    float asymptoteValue = 0.75f;  ///< The grip while it slides.
    float stiffness = 1;           ///< Scales the whole curve.

    /// Slip only sets the limit: a curve that fell to zero with the slip could not hold a vehicle at rest.
    float Grip(float slip) const {
        return stiffness *
               Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip)));
    }
};

}  // namespace nextstop
