#pragma once

#include <boost/describe/enum.hpp>

namespace nextstop {

// clang-format off
/// After Linear, each family comes as In, Out and InOut.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// What a tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// 0 at 0 and 1 at 1; some eases overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace nextstop
