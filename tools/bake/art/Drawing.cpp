/*
 * Builds an SVG document as text, with drawing calls appending elements to one body in painting
 * order. The body always has two groups open, one that clips to a view and one that maps model
 * units to pixels; View closes both and opens the next pair, and Svg closes the last. Clips and
 * gradients share one counter, so their ids never clash within a drawing.
 */
#include "bake/art/Drawing.h"

#include <fmt/format.h>

namespace bake {
namespace {

std::string Points(const Outline& outline) {
    std::string text;
    for (const Vec2& point : outline) text += fmt::format("{:.4f},{:.4f} ", point.x, point.y);
    return text;
}

}  // namespace

Ink::Ink(Color c) : paint(fmt::format("rgba({:.0f},{:.0f},{:.0f},{:.3f})", c.r * 255, c.g * 255, c.b * 255, c.a)) {}

// Leaves its group open, so the caller must see that it gets closed.
std::string Drawing::Clip(const Outline& outline) {
    ++nextId_;
    return fmt::format("<clipPath id='c{0}'><polygon points='{1}'/></clipPath><g clip-path='url(#c{0})'>\n", nextId_,
                       Points(outline));
}

void Drawing::View(Rect area, Rect pixels) {
    // SVG's y runs down, hence the -1. Mapping an area from (0,0) to (4,2) onto 200 by 100 pixels
    // gives scale (50,-50) and shift (0,100), so the model's origin lands at the bottom left.
    const Vec2 scale = pixels.Size() / area.Size() * Vec2(1, -1);
    const Vec2 shift = pixels.Center() - area.Center() * scale;
    mirrored_ = scale.x < 0;
    // The clip goes outside the transformed group because its outline is in pixels.
    body_ += "</g></g>" + Clip(Rounded(pixels, 0)) +
             fmt::format("<g transform='matrix({} 0 0 {} {} {})'>\n", scale.x, scale.y, shift.x, shift.y);
}

// The outline is in the current view's units. The callback must not call View, which would close
// this clip's group and leave the tags unbalanced.
void Drawing::Within(const Outline& outline, const std::function<void()>& draw) {
    body_ += Clip(outline);
    draw();
    body_ += "</g>\n";
}

// SVG runs the gradient over the box of the shape it fills, from least y to greatest. With y up,
// the first stop is therefore the bottom.
Ink Drawing::Gradient(Color bottom, Color top) {
    body_ += fmt::format(
        "<linearGradient id='g{}' x2='0' y2='1'><stop stop-color='{}'/><stop offset='1' stop-color='{}'/>"
        "</linearGradient>\n",
        ++nextId_, Ink(bottom).paint, Ink(top).paint);
    return Ink(fmt::format("url(#g{})", nextId_));
}

void Drawing::Fill(const Outline& outline, const Ink& ink) {
    body_ += fmt::format("<polygon points='{}' fill='{}'/>\n", Points(outline), ink.paint);
}

void Drawing::Box(Rect box, const Ink& ink, float radius) {
    Fill(Rounded(box, radius), ink);
}

void Drawing::Disc(Vec2 center, float radius, const Ink& ink) {
    body_ += fmt::format("<circle cx='{}' cy='{}' r='{}' fill='{}'/>\n", center.x, center.y, radius, ink.paint);
}

void Drawing::Stroke(const Outline& line, float width, const Ink& ink, bool closed) {
    body_ += fmt::format(
        "<{} points='{}' fill='none' stroke='{}' stroke-width='{}' stroke-linejoin='round' stroke-linecap='round'/>\n",
        closed ? "polygon" : "polyline", Points(line), ink.paint, width);
}

void Drawing::Text(std::string_view text, Vec2 center, float height, const Ink& ink) {
    // Set large and scaled down, because glyphs a fraction of a unit high are spaced badly.
    const float scale = height / 72;
    // The negative y scale undoes the view's flip, and a mirrored view has x turned back as well.
    // The baseline sits half of 72 below the centre: a height of 7.2 gives scale 0.1 and a
    // baseline 3.6 units down. The text enters the markup as it stands, so & and < must arrive
    // escaped.
    body_ += fmt::format(
        "<text transform='matrix({} 0 0 {} {} {})' y='36' font-family='Lato' font-weight='900' font-size='100' "
        "text-rendering='geometricPrecision' text-anchor='middle' fill='{}'>{}</text>\n",
        mirrored_ ? -scale : scale, -scale, center.x, center.y, ink.paint, text);
}

std::string Drawing::Svg() const {
    // The data attributes need double quotes, since RootAttribute in Art.cpp looks for a name
    // followed by =" and would miss single ones. The scale is 1 because the size is already in
    // pixels.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' data-scale=\"1\"{}>\n{}</g></g></svg>\n",
        size_.x, size_.y, repeats ? " data-repeat=\"true\"" : "", body_);
}

Outline Rounded(Rect box, float radius) {
    const Vec2 size = glm::abs(box.Size());
    // A corner cannot take more than half a side: a 10 by 4 box asked for radius 3 gets 2.
    Outline outline = RoundedRectangle(size, std::min({radius, size.x / 2, size.y / 2}), 6);
    for (Vec2& point : outline) point += box.Center();
    return outline;
}

Outline Star(Vec2 center, float radius, int points, float waist) {
    // The arc stops one step short of a full turn, so the first tip is not repeated. Five tips end
    // at 414 degrees, 36 before 450; odd points are then drawn inwards to form the notches.
    Outline star = Arc(center, radius, 90, 450 - 180.0f / points, points * 2 - 1);
    for (size_t i = 1; i < star.size(); i += 2) star[i] = glm::mix(center, star[i], waist);
    return star;
}

Outline Graph(float from, float to, const std::function<float(float)>& y) {
    constexpr int kSteps = 160;
    Outline graph;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = from + (to - from) * i / kSteps;
        graph.emplace_back(x, y(x));
    }
    return graph;
}

}  // namespace bake
