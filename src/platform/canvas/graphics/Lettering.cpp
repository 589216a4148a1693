#include "platform/canvas/graphics/Lettering.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/text/GlyphAtlas.h"

namespace nextstop {
namespace {

/// The icon font is thin beside bold type, so its strokes are grown by this share of the em on each side.
constexpr float kIconWeight = 0.014f;

/// Pixels for each design unit to rasterise at. An object's own scale counts in coarse steps, so that one which pops
/// or pulses does not fill the atlas with sizes.
float RasterScale(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    const float canvasScale = canvas ? canvas->ScaleFactor() : 1;
    const float ownScale = std::max(std::abs(object.transform().WorldScale().y) / canvasScale, 0.5f);
    return canvasScale * std::exp2(std::round(std::log2(ownScale) * 2) / 2);
}

}  // namespace

void Lettering::Describe(Description<Lettering>& d) {
    d.Base<Graphic>()
        .Field("outline", &Lettering::outline)
        .Field("outlineColor", &Lettering::outlineColor)
        .Field("shadow", &Lettering::shadow);
}

void Lettering::DrawGlyphs(const Brush& brush, std::span<const PlacedGlyph> glyphs, Vec2 origin) const {
    if (glyphs.empty()) return;
    const float rasterScale = RasterScale(object());
    const Mat4& toScreen = brush.toScreen;
    // Text at rest has its baseline on a pixel boundary, which keeps it crisp.
    if (toScreen[0].y == 0 && std::abs(toScreen[1].y - rasterScale) < 1e-3f) {
        const float baseline = (toScreen * Vec4(origin + glyphs[0].pen, 0, 1)).y;
        origin.y += (std::round(baseline) - baseline) / rasterScale;
    }

    GlyphAtlas& atlas = State<GlyphAtlas>();
    const auto drawLayer = [&](float grown, float drop, bool isFace) {
        for (const PlacedGlyph& placed : glyphs) {
            if (placed.character <= ' ' || placed.size <= 0) continue;
            const int em = std::clamp(int(std::lround(placed.size * rasterScale)), 1, GlyphAtlas::kLargestEm);
            const float unit = placed.size / em;
            const GlyphAtlas::Glyph& glyph = atlas.Find(
                *placed.face, placed.character, em, (grown + (placed.isIcon ? placed.size * kIconWeight : 0)) / unit);
            const Vec2 pen = origin + placed.pen - Vec2(0, drop);
            const Color ink = !isFace ? outlineColor : placed.color.value_or(color.WithAlpha(1));
            brush.Quad(glyph.page, {pen + glyph.bounds.min * unit, pen + glyph.bounds.max * unit}, glyph.uv,
                       ink.WithAlpha(ink.a * color.a));
        }
    };
    if (shadow != 0) drawLayer(outline, shadow, false);
    if (outline > 0) drawLayer(outline, 0, false);
    drawLayer(0, 0, true);
}

void Icon::Describe(Description<Icon>& d) {
    d.Base<Lettering>();
    d.Field("icon", &Icon::GetIcon, &Icon::SetIcon);
}

void Icon::SetIcon(const std::string& name) {
    const char32_t character = name.empty() ? 0 : State<Fonts>().IconCharacter(name);
    if (character == 0 && !name.empty()) Value(name).Reject("the name of an icon");
    name_ = name;
    character_ = character;
}

void Icon::Draw(const Brush& brush) {
    const Rect rect = transform().LocalRect();
    const float side = std::min(rect.Size().x, rect.Size().y);
    const PlacedGlyph glyph{{character_, &State<Fonts>().Icons(), side, {}, true}, Vec2(-side / 2), side};
    DrawGlyphs(brush, {&glyph, 1}, rect.Center());
}

}  // namespace nextstop
