/*
 * Caches rasterised glyphs and the place of each on shared texture pages. Find looks a glyph up
 * and on a miss has Pack copy its coverage into room that Reserve sets aside, always on the newest
 * page.
 */
#include "platform/canvas/text/GlyphAtlas.h"

#include <utility>

namespace nextstop {
namespace {

constexpr int kPageSide = 512;
constexpr size_t kMostPages = 48;
constexpr float kOutlineStepsPerPixel = 4;
/// Clear pixels drawn around each glyph, so that its edges are filtered wherever it lands.
constexpr int kMargin = 1;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(Typeface& face, char32_t character, int em, float outline) {
    // Rounds outlines to quarter pixels so that near-equal ones share an entry: 1.3 becomes 5
    // steps, drawn as 1.25.
    const int steps = int(std::lround(outline * kOutlineStepsPerPixel));
    const auto [entry, isNew] = glyphs_.try_emplace({&face, character, em, steps});
    if (isNew) entry->second = Pack(face.Rasterise(character, em, steps / kOutlineStepsPerPixel));
    return entry->second;
}

void GlyphAtlas::Trim() {
    // Drops the glyphs with their pages, so no reference or page pointer from Find may be kept
    // across this call.
    if (pages_.size() > kMostPages) *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphCoverage& image) {
    const Pixels size = image.size + 2 * kMargin;
    if (image.coverage.empty() || std::max(size.x, size.y) > kPageSide) return {};
    const Pixels corner = Reserve(size);
    Bitmap& page = pages_.back()->Edit();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            page.At(corner.x + kMargin + x, corner.y + kMargin + y).a = image.coverage[y * image.size.x + x];
        }
    }
    const Vec2 lowerLeft(image.bearing.x - kMargin, image.bearing.y + kMargin - size.y);
    // Image rows run downwards while bounds have y up, so the lower left corner takes the larger
    // v.
    return {
        pages_.back().get(),
        Rect::At(lowerLeft, size),
        {Vec2(corner.x, corner.y + size.y) / float{kPageSide}, Vec2(corner.x + size.x, corner.y) / float{kPageSide}}};
}

Pixels GlyphAtlas::Reserve(Pixels size) {
    // With the cursor at x 500, a glyph 20 wide would reach 520, past 512, so it opens a new row
    // below the tallest glyph of this one.
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        pages_.push_back(std::make_unique<Texture>(Bitmap::Filled(Pixels(kPageSide), kWhite.WithAlpha(0)),
                                                   TextureSettings{.mipmaps = false}));
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Pixels(size.x, 0));
}

}  // namespace nextstop
