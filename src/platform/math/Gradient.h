#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace nextstop {

/// Colours along 0..1, blended linearly. With no stops it is white.
struct Gradient {
    struct Stop {
        float position;
        Color color;
    };

    /// In order of position.
    std::vector<Stop> stops;

    Color Evaluate(float position) const;
};

}  // namespace nextstop
