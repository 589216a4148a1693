#include "platform/canvas/text/TextLayout.h"

namespace nextstop {
namespace {

// In ems. The baseline sits where capitals look centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;
constexpr float kCapitalHeight = 0.72f;
/// The typeface's own space is so narrow that outlined words run together.
constexpr float kWiderSpace = 0.07f;
/// An icon's drawing leaves a margin in its em, so it is set larger than the letters.
constexpr float kIconScale = 1.2f;

constexpr float kShrinkStep = 0.96f;
/// A box sized to its text must not wrap it over a rounding error.
constexpr float kSlack = 0.01f;

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
};

bool IsBlank(const StyledCharacter& glyph) {
    return glyph.character == ' ' || glyph.character == '\n';
}

std::vector<PlacedGlyph> Measure(const std::vector<StyledCharacter>& characters, float scale) {
    std::vector<PlacedGlyph> glyphs;
    for (size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& styled = characters[i];
        float ems = styled.character == '\n' ? 0 : styled.face->Advance(styled.character);
        if (styled.character == ' ') ems += kWiderSpace;
        if (styled.isIcon) ems *= kIconScale;
        if (i + 1 < characters.size() && characters[i + 1].face == styled.face) {
            ems += styled.face->Kerning(styled.character, characters[i + 1].character);
        }
        glyphs.push_back({styled, {}, ems * styled.size * scale});
        glyphs.back().size *= scale;
    }
    return glyphs;
}

/// The line that starts at `begin`. Blanks at its end belong to it but add no width.
Line TakeLine(const std::vector<PlacedGlyph>& glyphs, size_t begin, float room) {
    Line line{begin, begin};
    std::optional<Line> atLastSpace;
    for (float pen = 0; line.end < glyphs.size();) {
        const PlacedGlyph& glyph = glyphs[line.end];
        pen += glyph.advance;
        if (!IsBlank(glyph)) {
            if (pen > room + kSlack && line.end > begin) return atLastSpace.value_or(line);
            line.width = pen;
        }
        ++line.end;
        if (glyph.character == '\n') break;
        if (glyph.character == ' ') atLastSpace = line;
    }
    return line;
}

struct Attempt {
    TextLayout layout;
    bool splitsAWord = false;
};

Attempt SetLines(std::vector<PlacedGlyph> glyphs, const TextBox& box) {
    const Vec2 share = LeadingShare(box.alignment);
    Vec2 size{0};
    float top = 0;
    bool splitsAWord = false;
    for (Line line; line.end < glyphs.size();) {
        line = TakeLine(glyphs, line.end, box.wrap ? box.size.x : INFINITY);
        const std::span members(glyphs.data() + line.begin, line.end - line.begin);
        splitsAWord |= line.end < glyphs.size() && !IsBlank(members.back());

        const float em = std::ranges::max(members, {}, &PlacedGlyph::size).size;
        float pen = (box.size.x - line.width) * share.x;
        for (PlacedGlyph& glyph : members) {
            glyph.pen = {pen, -top - em * kBaseline};
            if (glyph.isIcon) {
                glyph.pen.y -= glyph.size * (kIconScale - kCapitalHeight) / 2;
                glyph.size *= kIconScale;
            }
            pen += glyph.advance;
        }
        size = {std::max(size.x, line.width), top + em * kLineHeight};
        top += em * kLineHeight * box.lineSpacing;
    }
    for (PlacedGlyph& glyph : glyphs) glyph.pen.y -= (box.size.y - size.y) * share.y;
    return {{std::move(glyphs), size}, splitsAWord};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box, Fonts& fonts) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, style, fonts);
    const float leastScale = std::max(box.leastScale, 0.05f);
    for (float scale = 1;; scale = std::max(scale * kShrinkStep, leastScale)) {
        Attempt attempt = SetLines(Measure(characters, scale), box);
        const Vec2 excess = attempt.layout.size - box.size;
        const bool fits = !attempt.splitsAWord && excess.x <= kSlack && excess.y <= kSlack;
        if (fits || scale <= leastScale) return std::move(attempt.layout);
    }
}

}  // namespace nextstop
