#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/text/TextLayout.h"

namespace nextstop {

/// What texts and icons share: glyphs, sharp at any size, with an outline and a drop shadow. Touches pass through.
class Lettering : public Graphic {
public:
    static void Describe(Description<Lettering>& d);

    Lettering() { raycastTarget = false; }

    /// Its width in design units.
    float outline = 0;
    Color outlineColor{0.07f, 0.11f, 0.22f};
    /// How far below the glyphs their outline is repeated, in design units.
    float shadow = 0;

protected:
    /// `origin` is the point of the object's space from which the glyphs' pens count.
    void DrawGlyphs(const Brush& brush, std::span<const PlacedGlyph> glyphs, Vec2 origin) const;
};

/// One glyph of the icon font, as large as fits its rectangle.
class Icon : public Lettering {
public:
    static void Describe(Description<Icon>& d);

    /// By its Material Icons name, such as "play_arrow". An unknown name throws; an empty one draws nothing.
    void SetIcon(const std::string& name);
    const std::string& GetIcon() const { return name_; }

    void Draw(const Brush& brush) override;

private:
    std::string name_;
    char32_t character_ = 0;
};

}  // namespace nextstop
