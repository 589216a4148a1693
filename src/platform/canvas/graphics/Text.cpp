/*
 * Lays out a string and hands the placed glyphs to DrawGlyphs. Drawing and the two preferred sizes
 * go through LaidOut, each with a cache of its own, so asking for a size does not throw away the
 * layout being drawn. WidthOf and Plain keep nothing and do their work afresh on each call.
 */
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

void Text::Describe(Description<Text>& d) {
    d.Base<Lettering>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("weight", &Text::weight)
        .Field("italic", &Text::italic)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);
    d.ReadOnly("preferredWidth", &Text::PreferredWidth).ReadOnly("preferredHeight", &Text::PreferredHeight);
}

float Text::PreferredWidth() const {
    return LaidOut(unwrapped_, {.wrap = false}).size.x;
}

float Text::PreferredHeight() const {
    // The rectangle's present width goes into the box, so the width must be settled before this
    // height means anything.
    return LaidOut(wrapped_, {.size = {transform().Size().x, 0}, .wrap = wrap, .lineSpacing = lineSpacing}).size.y;
}

float Text::WidthOf(std::string_view other) const {
    float width = 0;
    const TextBox box{.alignment = Alignment::Left, .wrap = false};
    for (const PlacedGlyph& glyph : LayOutText(other, Style(), box, State<Fonts>()).glyphs) {
        // The furthest right edge over all lines counts, and text without glyphs gives 0.
        width = std::max(width, glyph.pen.x + glyph.advance);
    }
    return width;
}

std::string Text::Plain() const {
    return PlainText(text, Style(), State<Fonts>());
}

void Text::Draw(const Brush& brush) {
    const Rect rect = transform().LocalRect();
    // The least share of the full size: 16 / 28 is about 0.57. A minimum at or above the font size
    // gives 1, so best fit never enlarges.
    const float leastScale = bestFit && minFontSize < fontSize ? minFontSize / fontSize : 1;
    const TextLayout& layout = LaidOut(drawn_, {rect.Size(), alignment, wrap, lineSpacing, leastScale});
    // Pens count from the upper left corner, and y grows upwards.
    DrawGlyphs(brush, layout.glyphs, {rect.min.x, rect.max.y});
}

const TextLayout& Text::LaidOut(Cache& cache, const TextBox& box) const {
    // The fields are public and change without notice, so everything the layout depends on here is
    // compared by value.
    if (cache.text != text || cache.style != Style() || cache.box != box) {
        cache = {text, Style(), box, LayOutText(text, Style(), box, State<Fonts>())};
    }
    return cache.layout;
}

}  // namespace nextstop
