#pragma once

#include <string>

#include "bake/mesh/Solids.h"
#include "platform/math/Rect.h"

namespace bake {

using nextstop::Rect;

/// An SVG paint: a colour, or a gradient that Drawing::Gradient made.
struct Ink {
    Ink(Hex hex, float opacity = 1) : Ink(Rgb(hex).WithAlpha(opacity)) {}
    Ink(Color color);
    explicit Ink(std::string paint) : paint(std::move(paint)) {}

    std::string paint;
};

/// Writes SVG for pictures that come in families, such as liveries, in a model's own units with y up.
class Drawing {
public:
    /// `size` in pixels.
    explicit Drawing(Vec2 size) : size_(size) {}

    /// From here on, `area` of the model's plane fills `pixels` of the picture and nothing is drawn outside it.
    /// An area whose x runs backwards shows the plane from behind; text still reads forwards.
    void View(Rect area, Rect pixels);
    /// Runs `draw` with everything outside the outline left untouched.
    void Within(const Outline& outline, const std::function<void()>& draw);

    Ink Gradient(Color bottom, Color top);
    void Fill(const Outline& outline, const Ink& ink);
    void Box(Rect box, const Ink& ink, float radius = 0);
    void Disc(Vec2 center, float radius, const Ink& ink);
    void Stroke(const Outline& line, float width, const Ink& ink, bool closed = false);
    /// Heavy type, centred on `center`; off centre in a view whose pixels are not square.
    void Text(std::string_view text, Vec2 center, float height, const Ink& ink);

    std::string Svg() const;

    /// Whether the texture tiles.
    bool repeats = false;

private:
    std::string Clip(const Outline& outline);

    Vec2 size_;
    std::string body_ = "<g><g>";
    bool mirrored_ = false;
    int nextId_ = 0;
};

/// The rectangle's outline with rounded corners.
Outline Rounded(Rect box, float radius);
/// A star with `points` tips, the first pointing up; `waist` is its inner radius over its outer one.
Outline Star(Vec2 center, float radius, int points = 5, float waist = 0.45f);
/// The graph of `y` between two values of x.
Outline Graph(float from, float to, const std::function<float(float)>& y);

}  // namespace bake
