/*
 * Finds the stops around a position and blends them, holding the end colours beyond the first and
 * last.
 */
#include "platform/math/Gradient.h"

namespace nextstop {

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) return kWhite;
    // Where two stops share a position, the later one wins there, which makes a hard edge.
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].position, next->position, position));
}

}  // namespace nextstop
