#pragma once

#include "platform/canvas/Alignment.h"
#include "platform/canvas/text/RichText.h"

namespace nextstop {

/// The room a text is set in, in design units.
struct TextBox {
    Vec2 size{0};
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /// Below 1, the text may shrink down to this share of its size in order to fit.
    float leastScale = 1;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph : StyledCharacter {
    /// From the box's top left corner, with y up.
    Vec2 pen;
    float advance;
};

struct TextLayout {
    /// One for each character, spaces and line breaks included.
    std::vector<PlacedGlyph> glyphs;
    /// The room the lines take.
    Vec2 size{0};
};

/// Breaks lines at spaces, and inside a word only when it is wider than the box.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box, Fonts& fonts);

}  // namespace nextstop
