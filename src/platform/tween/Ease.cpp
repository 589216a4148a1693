/*
 * Turns linear progress into eased progress. Only the In shape of each family is written out, and
 * Evaluate mirrors it to get Out and InOut. The family and the direction are computed from the
 * number of the Ease, so the order of that enum and the order of Family must stay in step.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace nextstop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// A ball dropped from 0 onto 1: each hop is half as long and a quarter as high as the one before.
float Drop(float t) {
    // For t = 0.5 the offset is 1.375, past the first half hop. It becomes -0.125 with a half
    // length of 0.5, and the result is 1 - (0.25 - 0.015625), about 0.766.
    float offset = t * 2.75f, halfLength = 1;
    while (offset > halfLength && halfLength > 0.125f) {
        offset -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - (halfLength * halfLength - offset * offset);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;  // pulls back by a tenth
    constexpr float kPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // At t = 0 this is 1/1024, not 0. Evaluate returns the exact ends before it gets here.
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad is number 5, so the index is 4: 4 / 3 selects Quad and 4 % 3 selects Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace nextstop
