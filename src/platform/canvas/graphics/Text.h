#pragma once

#include "platform/canvas/graphics/Lettering.h"

namespace nextstop {

/// Words in a rectangle. What does not fit overflows, unless `bestFit` can shrink it.
class Text : public Lettering {
public:
    static void Describe(Description<Text>& d);

    /// UTF-8; see ParseRichText for its tags.
    std::string text;
    /// In design units.
    float fontSize = 28;
    FontWeight weight = FontWeight::Bold;
    bool italic = false;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    /// Shrinks the text to fit its rectangle, down to `minFontSize`.
    bool bestFit = false;
    float minFontSize = 16;

    /// The width it needs unwrapped, and the height it needs at its present width; both at its full size.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The width that another text would take unwrapped in this one's style.
    float WidthOf(std::string_view other) const;
    /// Without its tags.
    std::string Plain() const;

    void Draw(const Brush& brush) override;

private:
    /// A layout and what it was made from.
    struct Cache {
        std::string text;
        TextStyle style;
        TextBox box;
        TextLayout layout;
    };

    TextStyle Style() const { return {weight, italic, fontSize, richText}; }
    const TextLayout& LaidOut(Cache& cache, const TextBox& box) const;

    mutable Cache drawn_, unwrapped_, wrapped_;
};

}  // namespace nextstop
