/*
 * A plain colour value whose arithmetic works on all four channels, opacity included, and clamps
 * nothing. The operators are those that Lerp in Math.h needs, which is how Gradient blends
 * colours.
 */
#pragma once

#include <optional>
#include <string_view>

namespace nextstop {

/// Red, green, blue and opacity in 0..1, as displayed (sRGB), not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales opacity too: kWhite * 0.5f is a half transparent grey.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black underneath, so blending towards it darkens a colour as well as fading it.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace nextstop
