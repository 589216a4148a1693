/*
 * Paints the livery patterns, each on one upright wall given as an Easel. DrawPattern() picks the
 * function by the pattern's value, and that function draws into the easel's Drawing, where later
 * shapes cover earlier ones, so the order of calls is part of each design. Heights are mostly
 * shares between the body's lower edge and the windows, which lets a pattern fit any bus. Shapes
 * run past the wall's edges on purpose, and bare places show whatever was laid before. Variation
 * comes from noise with fixed seeds, so a bus looks the same on every bake.
 */
#include "bake/models/bus/Livery.h"

namespace bake {
namespace {

// Moves noise from the range -1 to 1 into 0 to 1. The result depends only on x and the seed;
// another seed gives a separate series for the same x.
float Chance(float x, uint32_t seed) {
    return Noise({x, 0, 0}, seed) * 0.5f + 0.5f;
}

void TwoTone(const Easel& e) {
    // On the ends the upper colour dips to a point.
    const auto waist = [&](float x) {
        // The dip is 0.3 deep at the middle, 0.075 at x = 0.5 and nothing from 1 outwards. Without
        // the max, the square would grow again beyond 1.
        return e.Up(0.86f) - (e.isSide ? 0 : 0.3f * std::pow(std::max(0.0f, 1 - std::abs(x)), 2.0f));
    };
    e.Band(0, e.top + 1, e.livery.second);
    e.Below(waist, e.livery.base);
    // Drawn last, because it hides the seam between the two colours.
    e.drawing.Stroke(Graph(e.left - 1, e.right + 1, waist), 0.07f, e.livery.accent);
}

void Rails(const Easel& e) {
    for (const float share : {0.22f, 0.55f, 0.88f}) e.Band(e.Up(share) - 0.035f, e.Up(share) + 0.035f, e.livery.second);
    // 0.715 is midway between the rails at 0.55 and 0.88.
    if (e.isSide) e.drawing.Text("SCHOOL BUS", {-0.1f, e.Up(0.715f)}, 0.22f, e.livery.second);
}

void Swoosh(const Easel& e) {
    const auto sweep = [&](float lift) {
        return [&e, lift](float x) {
            // t falls from 1 at the rear to 0 at four fifths of the length. Its cube keeps the
            // rise near the rear: halfway down, t = 0.5 adds only an eighth of it. The ends of the
            // bus get the flat height.
            const float t = e.isSide ? std::max(0.0f, 1 - e.Along(x) * 1.25f) : 0;
            return e.Up(0.3f + lift) + (e.top - e.bottom) * (0.75f + lift) * t * t * t;
        };
    };
    // Highest first: each lower sweep covers all but a strip of the one before.
    e.Below(sweep(0.3f), e.livery.accent);
    e.Below(sweep(0.16f), e.livery.base);
    e.Below(sweep(0.1f), e.livery.second);
}

void Waves(const Easel& e) {
    const Hex colors[] = {0xffffff, e.livery.accent, e.livery.second};
    for (int i = 0; i < 3; ++i) {
        // The crests go down from 0.82 to 0.65 and 0.38; the last one drops an extra 0.1.
        e.Below(
            [&](float x) { return e.Up(0.82f - i * 0.17f - (i == 2) * 0.1f) + 0.11f * std::sin(x * 3.4f + i * 0.9f); },
            colors[i]);
    }
    for (float x = e.left + 0.4f; x < e.right; x += 0.55f) {
        e.drawing.Disc({x, e.Up(0.08f + 0.2f * Chance(x, 1))}, 0.03f + 0.04f * Chance(x, 2), {0xffffff, 0.55f});
    }
}

void Chequer(const Easel& e) {
    constexpr float kSquare = 0.15f;
    const float y = e.Up(0.9f) - kSquare * 2;
    e.Band(0, e.Up(0.2f), e.livery.second);
    e.Band(y, y + kSquare * 2, e.livery.accent);
    // i & 1 is 1 for negative odd numbers too, where i % 2 would give -1 and put the square below
    // the band.
    for (int i = -45; i < 45; ++i)
        e.drawing.Box(Rect::At({i * kSquare, y + (i & 1) * kSquare}, Vec2(kSquare)), e.livery.second);
}

void Flames(const Easel& e) {
    for (const auto& [color, size] : {std::pair{e.livery.second, 1.0f}, std::pair{e.livery.accent, 0.62f}}) {
        const float reach = e.isSide ? (e.right - e.left) * 0.85f * size : 0;
        for (int tongue = 0; tongue < 4 && e.isSide; ++tongue) {
            // Each tongue ends at 70 to 100 percent of the reach, so the tips do not line up.
            const float tip = e.right - reach * (0.7f + 0.3f * Chance(tongue, 5));
            const auto edge = [&, size = size](float side) {
                return [&, side, size](float x) {
                    // t is 0 at the tip and 1 at the front of the bus. The two edges therefore
                    // meet in a point and spread to 0.3 * size on either side.
                    const float t = (x - tip) / (e.right - tip);
                    return e.Up(0.16f + tongue * 0.22f) + 0.09f * std::sin(x * 2.6f + tongue * 0.7f) +
                           side * 0.3f * size * t;
                };
            };
            e.drawing.Fill(Graph(e.right + 0.2f, tip, edge(1)) + Graph(tip, e.right + 0.2f, edge(-1)), color);
        }
        // The ends have no direction of travel, so they get a scalloped fringe instead of tongues.
        if (!e.isSide)
            e.Below([&, size = size](float x) { return e.Up(size) * (1 - 0.3f * std::abs(std::sin(x * 6))); }, color);
    }
}

void Flowers(const Easel& e) {
    e.Below([&](float x) { return e.Up(0.14f) + 0.09f * std::abs(std::sin(x * 5)); }, 0x58b85c);
    for (int i = 0; e.left + i * 0.52f < e.right; ++i) {
        const Vec2 heart{e.left + 0.2f + i * 0.52f, e.Up(i % 2 ? 0.42f : 0.72f)};
        const float size = (0.075f + 0.05f * Chance(i, 3)) * (e.sill - e.bottom);
        // The stem goes first so that petals and heart cover its upper end.
        e.drawing.Stroke({heart, {heart.x + 0.05f, e.bottom}}, 0.03f, 0x3f9a48);
        for (const Vec2& petal : Circle(size * 1.15f, 6))
            e.drawing.Disc(heart + petal, size * 0.7f, i % 3 ? e.livery.second : e.livery.accent);
        e.drawing.Disc(heart, size * 0.65f, i % 3 ? e.livery.accent : e.livery.second);
    }
}

void Slashes(const Easel& e) {
    e.Band(0, e.Up(0.3f), e.livery.second);
    e.Band(e.Up(0.36f), e.Up(0.44f), e.livery.accent);
    if (!e.isSide) return;
    float x = e.left + 0.6f;
    // The slashes narrow towards the front, each starting 0.16 after the last: 0.6, 2.06, 2.92 and
    // 3.44 from the left edge.
    for (int i = 0; const float width : {1.3f, 0.7f, 0.36f, 0.16f}) {
        const float lean = e.top * 0.55f;
        e.drawing.Fill({{x, 0}, {x + width, 0}, {x + width + lean, e.top + 0.2f}, {x + lean, e.top + 0.2f}},
                       i++ % 2 ? e.livery.accent : e.livery.second);
        x += width + 0.16f;
    }
}

void Retro(const Easel& e) {
    const Color colors[] = {Rgb(e.livery.accent), nextstop::Lerp(Rgb(e.livery.accent), Rgb(e.livery.second), 0.5f),
                            Rgb(e.livery.second)};
    for (int i = 0; i < 3; ++i) {
        // The radius grows by the same 0.17 by which y drops, so y + radius is equal for all three
        // and the bends are concentric. The stroke of 0.175 overlaps its neighbour by 0.005, which
        // leaves no hairline between them.
        const float y = e.Up(0.78f) - i * 0.17f, radius = 0.5f + i * 0.17f;
        const Vec2 bend{e.left + 1.7f, y + radius};
        // The offset (-0.906, -0.423) is the unit vector at 205 degrees, where the arc ends. The
        // last step is at right angles to it, so the stripe leaves the bend without a kink.
        const Outline kick =
            Arc(bend, radius, 270, 205, 10) + Outline{bend + Vec2(-0.906f, -0.423f) * radius + Vec2(-1.69f, 3.62f)};
        e.drawing.Stroke(Outline{{e.right + 1, y}} + (e.isSide ? kick : Outline{{e.left - 1, y}}), 0.175f, colors[i]);
    }
}

void Stars(const Easel& e) {
    e.Band(e.bottom - 0.1f, e.sill, e.drawing.Gradient(Rgb(e.livery.second), Rgb(e.livery.base)));
    for (float x = e.left; x < e.right; x += 0.17f) {
        // The fourth power favours small stars: a chance of 0.5 gives 0.0625. Only chances above
        // about 0.67 pass the 0.2 needed for the accent colour.
        const float size = std::pow(Chance(x, 7), 4.0f);
        e.drawing.Fill(Star({x, glm::mix(e.bottom, e.top, Chance(x, 8))}, 0.035f + size * 0.17f),
                       size > 0.2f ? e.livery.accent : 0xffffff);
    }
    e.drawing.Stroke(Graph(e.left - 1, e.right + 1, [&](float x) { return e.Up(0.45f) + 0.2f * std::sin(x * 0.9f); }),
                     0.035f, e.livery.accent);
}

void Peaks(const Easel& e) {
    const float tallest = e.sill - e.bottom;
    e.drawing.Disc({glm::mix(e.left, e.right, 0.42f), e.Up(0.7f)}, tallest * 0.26f, e.livery.accent);
    // The far range comes first at full height and full colour; the near one, lower and darker, is
    // drawn over it.
    for (const float distance : {1.0f, 0.55f}) {
        for (float x = e.left + distance; x < e.right + 1; x += 1.25f) {
            const float height = tallest * distance * (0.75f + 0.25f * Chance(x, 4));
            const Vec2 tip{x, e.bottom + height}, slope{height * 1.15f, -height};
            // At size 2 the feet and the notch between them fall below the body's edge, so only
            // the slopes show. At 0.3 the same outline makes a snow cap with a notched lower edge.
            const auto peak = [&](float size) {
                return Outline{tip, tip + slope * size, tip + Vec2(0, slope.y * size * 0.8f),
                               tip + slope * Vec2(-size, size)};
            };
            e.drawing.Fill(peak(2), Shaded(Rgb(e.livery.second), 0.45f + 0.55f * distance));
            if (distance == 1) e.drawing.Fill(peak(0.3f), 0xffffff);
        }
    }
}

void Tiger(const Easel& e) {
    e.Below([&](float x) { return e.Up(0.22f) + 0.05f * std::sin(x * 7); }, e.livery.accent);
    for (int i = 0; e.left + i * 0.36f < e.right; ++i) {
        const float x = e.left + i * 0.36f, root = i % 2 ? e.top + 0.2f : 0,
                    tip = e.Up(i % 2 ? 0.45f : 0.95f) - 0.2f * Chance(i, 6);
        // Here x is a function of y. The half width is 0.12 at the root and 0 at the tip, and 0.06
        // a quarter of the way from the tip; abs keeps a rounding error there from reaching the
        // root as a negative.
        const auto edge = [&](float side) {
            return [&, side](float y) {
                return x + 0.07f * std::sin(y * 4 + i) + side * 0.12f * std::sqrt(std::abs((y - tip) / (root - tip)));
            };
        };
        Outline stripe = Graph(root, tip, edge(1)) + Graph(tip, root, edge(-1));
        // Graph() put the heights in x, so the coordinates are swapped back before filling.
        for (Vec2& point : stripe) std::swap(point.x, point.y);
        e.drawing.Fill(stripe, e.livery.second);
    }
}

void Skyline(const Easel& e) {
    e.Band(e.bottom - 0.1f, e.sill, e.drawing.Gradient(Rgb(e.livery.accent), Rgb(e.livery.base)));
    // Houses are 0.35 wide on a step of 0.34, so no sky shows through between them.
    for (float x = e.left - 0.1f; x < e.right; x += 0.34f) {
        const float roof = e.Up(0.3f + 0.6f * Chance(x, 9));
        e.drawing.Box({{x, 0}, {x + 0.35f, roof}}, e.livery.second);
        for (float y = roof - 0.14f; y > e.bottom; y -= 0.15f) {
            for (const float across : {0.07f, 0.2f}) {
                if (Noise({x + across, y, 0}) > -0.2f) e.drawing.Box(Rect::At({x + across, y}, Vec2(0.07f)), 0xffe28a);
            }
        }
    }
}

}  // namespace

void Easel::Below(const std::function<float(float)>& y, const Ink& ink) const {
    // The graph ends at the right, so the closing corners go right and then left; the other order
    // would cross the outline. They lie at height 0, the ground.
    drawing.Fill(Graph(left - 0.2f, right + 0.2f, y) + Outline{{right + 0.2f, 0}, {left - 0.2f, 0}}, ink);
}

void DrawPattern(Pattern pattern, const Easel& easel) {
    // Indexed by the enumerator's value, so the order here must match Pattern, and a new pattern
    // needs its entry at the same place.
    constexpr void (*kPatterns[])(const Easel&) = {TwoTone, Rails, Swoosh, Waves, Chequer, Flames, Flowers,
                                                   Slashes, Retro, Stars,  Peaks, Tiger,   Skyline};
    kPatterns[static_cast<size_t>(pattern)](easel);
}

}  // namespace bake
