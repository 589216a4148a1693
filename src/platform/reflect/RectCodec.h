/*
 * Stores a rectangle as its min corner followed by its size, so corners (1, 2) and (4, 6) become
 * [1, 2, 3, 4].
 */
#pragma once

#include "platform/math/Rect.h"
#include "platform/reflect/Codec.h"

namespace nextstop {

/// [x, y, width, height]
template <>
struct Codec<Rect> {
    static constexpr auto kKind = Shape::Kind::Vector;
    static Value Write(const Rect& rect) { return ToValue(Vec4(rect.min, rect.Size())); }
    static void Read(const Value& value, Rect& rect, const Resolver&) {
        const auto numbers = FromValue<Vec4>(value);
        rect = Rect::At({numbers.x, numbers.y}, {numbers.z, numbers.w});
    }
};

}  // namespace nextstop
