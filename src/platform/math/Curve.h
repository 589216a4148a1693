#pragma once

#include <boost/describe/enum.hpp>
#include <initializer_list>
#include <vector>

#include "platform/math/Math.h"

namespace nextstop {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes on either side of the key.
    float inTangent = 0;
    float outTangent = 0;
};

/// What a curve gives outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };
BOOST_DESCRIBE_ENUM(WrapMode, Clamp, Loop, PingPong)

/// A function of time through keys, joined by cubic pieces. With no keys it is 0.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys_; }
    /// With the given slopes. A key at a time that already has one is ignored.
    void AddKey(CurveKey key);

    float Evaluate(float time) const;

private:
    float Wrap(float time) const;

    std::vector<CurveKey> keys_;
};

}  // namespace nextstop
