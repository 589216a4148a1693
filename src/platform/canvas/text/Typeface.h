#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/GlContext.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace nextstop {

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    Pixels size{0};
    /// From the pen to the top left corner, with y up.
    Pixels bearing{0};
    std::vector<uint8_t> coverage;
};

/// One font file. Its measures are in ems and unhinted, so a text wraps alike on every screen.
class Typeface {
public:
    /// Throws when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right) const;

    /// `em` and `outline` are in pixels; an outline grows the glyph by that much on every side.
    GlyphCoverage Rasterise(char32_t character, int em, float outline);

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace nextstop
