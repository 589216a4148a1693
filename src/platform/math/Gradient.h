#pragma once

#include "platform/reflect/Description.h"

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

/// A list of [position, colour].
template <>
struct Codec<Gradient> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const Gradient& gradient);
    static void Read(const Value& value, Gradient& gradient, const Resolver&);
};

}  // namespace nextstop
