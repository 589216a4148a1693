#pragma once

#include <map>
#include <tuple>

#include "platform/canvas/text/Typeface.h"
#include "platform/math/Rect.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// Glyphs rasterised at the size they have on screen, packed in rows on texture pages.
class GlyphAtlas {
public:
    /// Larger glyphs are drawn magnified from this size, in pixels.
    static constexpr int kLargestEm = 600;

    struct Glyph {
        /// Null for a glyph with no ink.
        const Texture* page = nullptr;
        /// Pixels from the pen, with y up.
        Rect bounds;
        /// The texture coordinates at the two corners of the bounds.
        Rect uv;
    };

    const Glyph& Find(Typeface& face, char32_t character, int em, float outline);

    /// Starts afresh once resizing and animation have left many pages behind. Call it between frames.
    void Trim();

private:
    Glyph Pack(const GlyphCoverage& image);
    Pixels Reserve(Pixels size);

    std::map<std::tuple<const Typeface*, char32_t, int, int>, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    Pixels cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace nextstop
