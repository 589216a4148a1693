#pragma once

#include <optional>

#include "platform/canvas/text/Fonts.h"
#include "platform/math/Color.h"

namespace nextstop {

/// How a text is set, before its tags have a say.
struct TextStyle {
    FontWeight weight = FontWeight::Bold;
    bool italic = false;
    /// The em, in design units.
    float size = 28;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter {
    char32_t character;
    Typeface* face;
    float size;
    /// Set by a tag; otherwise the text's own colour applies.
    std::optional<Color> color;
    bool isIcon = false;
};

/// Reads UTF-8 with the tags `<b>`, `<i>`, `<color=#rrggbb>` (or a colour's name), `<size=N>` and `<icon=name>`.
/// Anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style, Fonts& fonts);

/// The same text without its tags, its icons and the space that sets each icon off.
std::string PlainText(std::string_view text, const TextStyle& style, Fonts& fonts);

/// Takes one character off the front of a non-empty UTF-8 text. A damaged one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace nextstop
