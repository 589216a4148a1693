/*
 * Wraps one FreeType face. Advance and Kerning read unscaled font units and divide them by the em,
 * so they do not depend on the pixel size that Rasterise sets on the same face.
 */
#include "platform/canvas/text/Typeface.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace nextstop {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it is and is drawn without its outline.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border and destroys the glyph it replaces, so the caller's pointer changes
    // here.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    // Owned from here on, so a throw below still frees it. The face is declared after the library
    // and therefore released before it, as FreeType requires.
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw std::runtime_error(fmt::format("{}: not a readable font", file.string()));
    }
    face_.reset(face, FT_Done_Face);
}

float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
        // An advance of 1024 units in an em of 2048 is 0.5.
        entry->second = float(units) / face_->units_per_EM;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    FT_Vector units{};
    FT_Get_Kerning(face_.get(), FT_Get_Char_Index(face_.get(), left), FT_Get_Char_Index(face_.get(), right),
                   FT_KERNING_UNSCALED, &units);
    return float(units.x) / face_->units_per_EM;
}

GlyphCoverage Typeface::Rasterise(char32_t character, int em, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face_.get(), 0, em) != 0 || FT_Load_Char(face_.get(), character, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(library_.get(), glyph, outline);
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only after the conversion, which swaps the pointer on success and leaves
    // the old glyph on failure. Either way the one left is freed.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owned(glyph, FT_Done_Glyph);
    if (!drawn) return {};

    const auto& image = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphCoverage result{Pixels(image.bitmap.width, image.bitmap.rows), {image.left, image.top}, {}};
    for (int y = 0; y < result.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which may exceed the width. Copying just the width packs
        // them tightly, as GlyphAtlas::Pack expects when it indexes by y * width + x.
        const uint8_t* row = image.bitmap.buffer + y * image.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), row, row + result.size.x);
    }
    return result;
}

}  // namespace nextstop
