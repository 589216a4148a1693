#pragma once

#include <boost/describe/enum.hpp>

#include "platform/math/Math.h"

namespace nextstop {

/// Where something smaller sits inside a rectangle.
BOOST_DEFINE_ENUM_CLASS(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that goes to its left and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    return Vec2(int(alignment) % 3, int(alignment) / 3) * 0.5f;
}

}  // namespace nextstop
