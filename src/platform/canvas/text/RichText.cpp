/*
 * Turns tagged UTF-8 into a flat list of characters that each carry their own face, size and
 * colour. Parser walks the text once, letting TakeTag change the current style or TakeCharacter
 * yield the next character. PlainText runs the same parse and encodes only the letters again, so
 * both agree on what counts as a tag.
 */
#include "platform/canvas/text/RichText.h"

#include <bit>
#include <charconv>

namespace nextstop {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"black", "#000000"}, {"blue", "#0000ff"},    {"cyan", "#00ffff"},   {"green", "#008000"},
        {"grey", "#808080"},  {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"red", "#ff0000"},
        {"white", "#ffffff"}, {"yellow", "#ffff00"}};
    for (const auto& [name, code] : kNamed) {
        if (name == text) return Color::Parse(code);
    }
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
    // The whole value must be a positive integer: "12px", "12.5" and "0" are refused, which leaves
    // the tag in the text.
    if (error != std::errc{} || end != text.end() || size <= 0) return std::nullopt;
    return float(size);
}

// Serves one text: bold and italic are plain flags, while colours and sizes are stacks whose last
// entry applies.
class Parser {
public:
    Parser(const TextStyle& style, Fonts& fonts) : style_(style), fonts_(fonts) {}

    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            if (style_.richText && TakeTag(text)) continue;
            const char32_t character = TakeCharacter(text);
            // Dropping the carriage return makes "\r\n" a single line break.
            if (character != '\r') Add(character == '\t' ? ' ' : character, Letters(), false);
        }
        return std::move(characters_);
    }

private:
    // Removes the tag from `text` only when it was applied. Otherwise `text` is untouched, and
    // Parse goes on to take the "<" as an ordinary character.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        const size_t equals = tag.find('=');
        if (!(equals == tag.npos ? Apply(tag) : Apply(tag.substr(0, equals), tag.substr(equals + 1)))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // Bold and italic do not nest: in "<b><b>x</b>y" the y is no longer bold. A closing colour or
    // size tag with nothing open is refused and stays visible.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (tag == "/size" && !sizes_.empty()) {
            sizes_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool Apply(std::string_view tag, std::string_view value) {
        if (const auto color = tag == "color" ? ParseColor(value) : std::nullopt) {
            colors_.push_back(*color);
        } else if (const auto size = tag == "size" ? ParseSize(value) : std::nullopt) {
            sizes_.push_back(*size);
        } else if (const char32_t icon = tag == "icon" ? fonts_.IconCharacter(value) : 0) {
            Add(icon, fonts_.Icons(), true);
        } else {
            return false;
        }
        return true;
    }

    // The tag picks Black because the style's own weight may already be Bold. Closing tags only
    // return to the style, so "</i>" cannot undo an italic style.
    Typeface& Letters() { return fonts_.Letters(bold_ ? FontWeight::Black : style_.weight, italic_ || style_.italic); }

    void Add(char32_t character, Typeface& face, bool isIcon) {
        characters_.push_back({character, &face, sizes_.empty() ? style_.size : sizes_.back(),
                               colors_.empty() ? std::nullopt : std::optional(colors_.back()), isIcon});
    }

    const TextStyle& style_;
    Fonts& fonts_;
    bool bold_ = false;
    bool italic_ = false;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<StyledCharacter> characters_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style, Fonts& fonts) {
    return Parser(style, fonts).Parse(text);
}

std::string PlainText(std::string_view text, const TextStyle& style, Fonts& fonts) {
    std::u32string letters;
    bool afterIcon = false;
    for (const StyledCharacter& styled : ParseRichText(text, style, fonts)) {
        // An icon takes the space before it along, or the one after it when no letters precede.
        // "Play <icon=x> now" becomes "Play now", and "<icon=x> Go" becomes "Go".
        if (styled.isIcon && letters.ends_with(' ')) {
            letters.pop_back();
        } else if (!styled.isIcon && !(afterIcon && letters.empty() && styled.character == ' ')) {
            letters += styled.character;
        }
        afterIcon = styled.isIcon;
    }
    return EncodeUtf8(letters);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xE2 has three. Exactly one marks a
    // continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not consumed, so it can begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // Shifting 0xff80 leaves the length marker in the low byte, and the cast drops the rest.
        // For 0x20AC, two trailing bytes give 0xE0 | 0x2 = 0xE2, then 0x82 and 0xAC follow.
        text += char((trailing == 0 ? 0 : 0xff80 >> trailing) | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace nextstop
