/*
 * Draws the maps' ground textures as SVG text, coloured by region. A Swatch starts as a filled
 * unit square, and its methods lay dots, strokes or slabs over it, repeating across the edges what
 * would otherwise be cut off. Each surface function picks colours with For, adds layers from back
 * to front and returns the text. kSurfaces pairs these functions with the names under which the
 * jobs bake them.
 */
#include "bake/models/world/pictures/Surfaces.h"

#include "bake/art/Drawing.h"

namespace bake {
namespace {

/// A unit square that repeats without a seam.
class Swatch : public Drawing {
public:
    Swatch(const Ink& color, float pixels = 256) : Drawing(Vec2(pixels)) {
        repeats = true;
        View({{0, 0}, {1, 1}}, {{0, 0}, Vec2(pixels)});
        // The background reaches one unit past the square on every side, so that its own edge
        // never shows.
        Box({{-1, -1}, {2, 2}}, color);
    }

    /// Draws something at random places, and again across any edge that it is near.
    void Strew(int count, float reach, const std::function<void(Vec2 at, float size)>& draw) {
        // Position and size are rolled once and shared by the nine copies, so `draw` must not roll
        // dice, and must stay within `reach` of its place. With a reach of 0.1, a dot at x = 0.95
        // is drawn again at -0.05, while the copy at 1.95 is dropped.
        for (int i = 0; i < count; ++i) {
            const Vec2 at = dice.Within(0.5f) + 0.5f;
            const float size = reach * dice.Between(0.4f, 1);
            for (int copy = 0; copy < 9; ++copy) {
                const Vec2 place = at + Vec2(copy % 3 - 1, copy / 3 - 1);
                if (Rect{Vec2(-reach), Vec2(1 + reach)}.Contains(place)) draw(place, size);
            }
        }
    }

    void Speckle(int count, float radius, const Ink& ink) {
        Strew(count, radius, [&](Vec2 at, float size) { Disc(at, size, ink); });
    }

    void Ripple(int count, float length, float width, const Ink& ink) {
        Strew(count, length, [&](Vec2 at, float size) {
            // `size` is half the stroke's length: it runs from -size to +size, with a slight wave
            // between.
            Stroke({at - Vec2(size, 0), at + size * Vec2(-0.35f, 0.12f), at + size * Vec2(0.35f, -0.08f),
                    at + size * Vec2(1, 0.05f)},
                   width, ink);
        });
    }

    /// Slabs of slightly different shades, with the background as their joints.
    void Pave(int columns, int rows, Hex color, float joint, bool staggered = false) {
        const Vec2 size = 1.0f / Vec2(columns, rows);
        for (int row = 0; row < rows; ++row) {
            // Starting at -1 fills the gap that a staggered row leaves at the left edge. With 10
            // columns, columns -1 and 9 both take their shade from index 9, so the slab cut by the
            // right edge continues on the left in the same colour.
            for (int column = -1; column < columns; ++column) {
                const Vec2 corner = Vec2(column + (staggered && row % 2 ? 0.5f : 0), row) * size;
                Box(Rect::At(corner + joint / 2, size - joint),
                    Shaded(Rgb(color), 1 + 0.035f * Noise({(column + columns) % columns, row, 0})));
            }
        }
    }

    // The seed is fixed, so each swatch rolls the same sequence. Adding or moving a layer
    // therefore changes the places of those rolled after it.
    Dice dice{"swatch"};
};

std::string Asphalt(Region region) {
    Swatch swatch(For<Hex>(region, 0x626977, 0x6e6668, 0x687388, 0x666a84));
    // Broad, faint patches go down first and the fine grain last, so that the grain stays crisp.
    swatch.Speckle(26, 0.16f, Ink(0x000000, 0.018f));
    swatch.Speckle(26, 0.14f, Ink(For<Hex>(region, 0xffffff, 0xffc890, 0xffffff, 0xb0b8ff), 0.016f));
    swatch.Speckle(900, 0.004f, Ink(0xffffff, 0.07f));
    swatch.Speckle(700, 0.005f, Ink(0x000000, 0.08f));
    return swatch.Svg();
}

std::string Pavement(Region region) {
    Swatch swatch(For<Hex>(region, 0xaaa59a, 0xc49a6c, 0xb4c2d6, 0x7d7488), 128);
    swatch.Pave(2, 4, For<Hex>(region, 0xd2cdc0, 0xe6c496, 0xd6e0ee, 0xcdbdbe), 0.02f);
    if (region == Region::Snow) swatch.Speckle(30, 0.25f, Ink(0xf4f9ff, 0.16f));
    return swatch.Svg();
}

std::string Land(Region region) {
    Swatch swatch(Shaded(Rgb(GroundColor(region)), region == Region::Harbour ? 0.78f : 1));
    // The darkened ground shows through as the joints between slabs of the full colour. Returning
    // here means that the zeros given for Harbour below are never drawn.
    if (region == Region::Harbour) {
        swatch.Pave(8, 8, GroundColor(region), 0.005f);
        return swatch.Svg();
    }
    const Hex dark = For<Hex>(region, 0x3f9a3c, 0xd48d4a, 0xb4ccee, 0),
              light = For<Hex>(region, 0xb5e05a, 0xffe0a8, 0xffffff, 0);
    swatch.Speckle(34, 0.13f, Ink(dark, 0.07f));
    swatch.Speckle(34, 0.11f, Ink(light, 0.08f));
    if (region == Region::Town) {
        swatch.Speckle(700, 0.006f, Ink(dark, 0.3f));
        swatch.Speckle(70, 0.004f, Ink(0xfffbd0, 0.8f));
    } else {
        swatch.Ripple(70, 0.07f, 0.006f, Ink(dark, 0.25f));
        swatch.Speckle(120, 0.004f, Ink(dark, 0.45f));
    }
    return swatch.Svg();
}

std::string Cliff(Region region) {
    Swatch swatch(For<Hex>(region, 0x7d7568, 0xc9653a, 0x8f9cb4, 0x4c4860));
    if (region == Region::Town || region == Region::Harbour) {
        // The number of rows is even, so the stagger still alternates where the top edge meets the
        // bottom one.
        swatch.Pave(10, 22, region == Region::Town ? 0xaaa08e : 0x7f7890, 0.005f, true);
        return swatch.Svg();
    }
    if (region == Region::Snow) {
        swatch.Speckle(50, 0.12f, Ink(0x4c5566, 0.1f));
        swatch.Speckle(50, 0.1f, Ink(0xf2f7ff, 0.12f));
        return swatch.Svg();
    }
    constexpr Hex kBands[]{0xb4502e, 0xe08a4a, 0xf0b070, 0xd4733e};
    // Each band runs past both sides, so only its upper and lower edges show. The starts are 0.05
    // to 0.11 apart and the bands 0.015 to 0.06 thick, so they may leave gaps or overlap slightly.
    for (float y = 0.03f; y < 0.97f; y += swatch.dice.Between(0.05f, 0.11f)) {
        const Ink ink(swatch.dice.Pick(kBands), 0.85f);
        swatch.Box({{-1, y}, {2, y + swatch.dice.Between(0.015f, 0.06f)}}, ink);
    }
    swatch.Ripple(36, 0.09f, 0.008f, Ink(0x7a3018, 0.2f));
    return swatch.Svg();
}

std::string Water(Region region) {
    const Hex glint = For<Hex>(region, 0xffffff, 0xffffff, 0xffffff, 0xffb98a);
    Swatch swatch(WaterColor(region));
    swatch.Speckle(40, 0.14f, Ink(0x0a3a80, 0.06f));
    swatch.Speckle(60, 0.07f, Ink(glint, 0.06f));
    swatch.Speckle(90, 0.011f, Ink(glint, 0.4f));
    return swatch.Svg();
}

}  // namespace

Hex GroundColor(Region region) {
    return For<Hex>(region, 0x7cc64e, 0xf7c986, 0xfbfdff, 0x9c98ae);
}

Hex WaterColor(Region region) {
    return For<Hex>(region, 0x2f9fe0, 0x1fb8b8, 0x3f8fc9, 0x3d56a0);
}

// The name becomes the last part of "Maps/<region>/<name>", so renaming an entry moves the baked
// picture.
const std::array<Surface, 5> kSurfaces{
    {{"road", Asphalt}, {"two", Pavement}, {"ground", Land}, {"cliff", Cliff}, {"bottom", Water}}};

}  // namespace bake
