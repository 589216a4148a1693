/*
 * Paints all walls of a bus into one atlas and returns it as SVG text. Paint() takes the walls in
 * turn: Begin() points the shared Drawing at a wall and lays colour, pattern and shading, and what
 * follows lands on that wall, over the livery, until the next view is set. Begin() must therefore
 * come first on each wall, and glass, doors and signs after it. Coordinates are the bus's own:
 * along the bus on the sides and the roof, across it on the ends, with heights from the ground.
 */
#include "bake/models/bus/BusParts.h"
#include "bake/models/bus/Livery.h"

namespace bake {
namespace {

constexpr Hex kSeal = 0x171b23;

class Painter {
public:
    Painter(const BusDesign& bus, const Livery& livery) : bus_(bus), livery_(livery) {}

    std::string Paint() {
        Side(Wall::Right);
        Side(Wall::Left);
        Front();
        Back();
        Roof();
        // Area and pixels are the same rectangle here, so this patch of bare base colour is drawn
        // one to one, outside any wall.
        d_.View(kPlainPaint, kPlainPaint);
        d_.Box(kPlainPaint, livery_.base);
        return d_.Svg();
    }

private:
    /// Turns to a wall and lays the livery on it.
    void Begin(Wall wall) {
        // The first rectangle is the wall in the bus's measures, the second its place in the
        // atlas.
        const auto [area, pixels] = ViewOf(bus_, wall);
        d_.View(area, pixels);
        d_.Box(area, wall == Wall::Roof ? livery_.roof : livery_.base);
        // The roof has neither sill nor skirt, so the pattern and the bands below do not apply.
        if (wall == Wall::Roof) return;
        const bool isSide = wall == Wall::Right || wall == Wall::Left;
        const float half = (isSide ? bus_.length : bus_.width) / 2;
        const Easel easel{d_, livery_, -half, half, bus_.skirt, bus_.Sill(), bus_.height, isSide};
        DrawPattern(livery_.pattern, easel);
        // Patterns may run past the top, so the roof colour goes over them and makes the wall's
        // upper edge match the roof.
        easel.Band(bus_.height - bus_.roofRadius * 0.55f, bus_.height + 1, livery_.roof);
        easel.Band(bus_.skirt - 0.1f, bus_.skirt + 0.45f, d_.Gradient({0, 0, 0.05f, 0.3f}, {0, 0, 0.05f, 0}));
    }

    /// Glass that mirrors the sky, with whatever `inside` draws behind it.
    void Glass(const Outline& pane, const std::function<void(Rect)>& inside = {}) {
        // Grows a bounding box from the first point, so a pane needs at least one.
        Rect box{pane[0], pane[0]};
        for (const Vec2& point : pane) box = {glm::min(box.min, point), glm::max(box.max, point)};
        d_.Fill(pane, d_.Gradient(Rgb(0x1f3a57), Rgb(0x5d9cc9)));
        // Everything inside is clipped to the pane, so seats and streaks may overrun it freely.
        // The seal is stroked afterwards, outside the clip, and covers the cut edge.
        d_.Within(pane, [&] {
            if (inside) inside(box);
            const float lean = box.Size().y * 0.5f;
            // Streaks lean right by half the pane's height, so they stop that far short of the
            // right edge. A pane 1.2 wide and 0.8 high gets one pair; one narrower than the lean
            // plus 0.12 gets none.
            for (float x = box.min.x + 0.12f; x < box.max.x - lean; x += 2.3f) {
                for (const auto& [from, to] : {std::pair{x, x + 0.24f}, std::pair{x + 0.32f, x + 0.39f}}) {
                    d_.Fill({{from, box.min.y}, {to, box.min.y}, {to + lean, box.max.y}, {from + lean, box.max.y}},
                            {0xffffff, 0.13f});
                }
            }
        });
        d_.Stroke(pane, 0.055f, kSeal, true);
    }

    void Seats(Rect window, float spacing, float width) {
        // As many seats as fit, but at least one, centred as a group: a window 1.6 wide at a
        // spacing of 0.7 holds two, 0.35 either side of its middle.
        const int count = std::max(1, static_cast<int>(window.Size().x / spacing));
        for (int i = 0; i < count; ++i) {
            const float x = window.Center().x + (i - (count - 1) / 2.0f) * spacing;
            d_.Box({{x - width / 2, window.min.y - 0.2f}, {x + width / 2, window.min.y + 0.27f}}, {0x0f1d30, 0.45f},
                   0.09f);
        }
    }

    /// The heads of those on the back seat, seen from behind.
    void BackRow(Rect window) {
        for (const auto& [x, hair] : {std::pair<float, Hex>{-0.48f, 0x6b3f22}, {0.24f, 0xe3b457}, {0.6f, 0x23202a}}) {
            d_.Disc({x, window.min.y + 0.33f}, 0.125f, hair);
        }
        // Drawn after the heads, whose lowest point is at 0.205, so the seat back up to 0.23 hides
        // their lower edge.
        d_.Box({{window.min.x, window.min.y}, {window.max.x, window.min.y + 0.23f}}, 0x1c3566);
    }

    /// A pane whose ends are kept clear of the body's sloping corners.
    Outline SidePane(Rect box, float radius) const {
        const float pillar = bus_.cornerRadius * (bus_.ribbonGlass ? 0.6f : 0.8f) + 0.06f;
        Outline pane = Rounded(box, radius);
        // Each point moves by the amount its own half must give way at its own height, so the edge
        // follows the body's slope and the corners stay round. With the box ending at 5 and a
        // limit of 4.6, the point moves by -0.4; a pane clear of both ends does not move.
        for (Vec2& p : pane) {
            const float front = std::min(box.max.x, bus_.FrontAt(p.y) - pillar),
                        back = std::max(box.min.x, bus_.BackAt(p.y) + pillar + 0.1f);
            p.x += p.x > box.Center().x ? front - box.max.x : back - box.min.x;
        }
        return pane;
    }

    void Windows(const WindowRow& row, float back, float front) {
        const auto seats = [&](Rect window) { Seats(window, 0.7f, 0.34f); };
        front = std::min(front, bus_.FrontAt(row.bottom) - bus_.cornerRadius * 0.6f);
        // The pane width if the whole row were one run. A shorter run beside a door takes the
        // nearest whole number of panes: with 2 as usual, a run of 3.2 gets two of 1.6, and a very
        // short one still gets one.
        const float usual = (row.front + bus_.length / 2) / row.panes;
        const int panes = std::max(1L, std::lround((front - back) / usual));
        const float pitch = (front - back) / panes;
        // Ribbon glass is a single pane for the whole run, and the loop then only draws the
        // joints; framed windows are separate panes with 0.14 between them.
        if (bus_.ribbonGlass) Glass(SidePane({{back, row.bottom}, {front, row.top}}, 0.16f), seats);
        for (int i = 0; i < panes; ++i) {
            const float from = back + i * pitch;
            if (!bus_.ribbonGlass)
                Glass(SidePane({{from + 0.07f, row.bottom}, {from + pitch - 0.07f, row.top}}, 0.1f), seats);
            if (bus_.ribbonGlass && i > 0)
                d_.Stroke({{from, row.bottom + 0.02f}, {from, row.top - 0.02f}}, 0.08f, kSeal);
        }
    }

    /// A coach's cab window drops to the foot of the windscreen; on the right, its door takes that window with it.
    void CabWindow(Wall wall) {
        // Needs at least one door and one window row, as it reads the first of each.
        const float back = bus_.doors[0] - bus_.doorWidth / 2, sill = bus_.windscreen.x + 0.05f;
        if (wall == Wall::Right) {
            // The door's outline reaches 0.2 above the sill and is drawn before the glass, which
            // covers that part.
            d_.Stroke(Rounded({{back, bus_.skirt + 0.06f}, {back + bus_.doorWidth, sill + 0.2f}}, 0.08f), 0.03f, kSeal,
                      true);
            d_.Box(Rect::At({back + 0.1f, sill - 0.3f}, {0.22f, 0.07f}), kSeal, 0.03f);
        }
        Outline pane{{back, bus_.windows[0].top}, {back, sill}};
        // Steps of an eighth add up exactly in floating point, so the last sample does reach the
        // top.
        for (float share = 0; share <= 1; share += 0.125f) {
            const float y = glm::mix(sill, bus_.windows[0].top, share);
            // Follows the slope of the front, and never passes behind the rear edge, which would
            // turn the pane inside out.
            pane.emplace_back(std::max(back, bus_.FrontAt(y) - bus_.cornerRadius * 0.6f), y);
        }
        Glass(pane);
    }

    void Door(float z) {
        const float half = bus_.doorWidth / 2, bottom = bus_.skirt + 0.04f;
        d_.Box({{z - half, bottom}, {z + half, bus_.doorTop + 0.02f}}, 0x2a303b, 0.07f);
        // Two leaves: with half = 0.5 they span z - 0.43 to z - 0.04 and z + 0.04 to z + 0.43. The
        // yellow bars come after the glass so that they lie on it.
        for (const float left : {z - half + 0.07f, z + 0.04f}) {
            Glass(Rounded({{left, bottom + 0.16f}, {left + half - 0.11f, bus_.doorTop - 0.08f}}, 0.07f));
            d_.Box({{left, bus_.Sill() - 0.2f}, {left + half - 0.11f, bus_.Sill() - 0.15f}}, 0xffc928);
        }
    }

    void Grille(Rect box, Hex surround) {
        d_.Box({box.min - 0.03f, box.max + 0.03f}, surround, 0.08f);
        d_.Box(box, kSeal, 0.06f);
        // Bars start 0.07 above the lower edge and stop short of the upper one: a box 0.42 high
        // gets four.
        for (float y = box.min.y + 0.07f; y < box.max.y - 0.04f; y += 0.085f) {
            d_.Stroke({{box.min.x + 0.05f, y}, {box.max.x - 0.05f, y}}, 0.028f, surround);
        }
    }

    void Side(Wall wall) {
        Begin(wall);
        const float back = 0.25f - bus_.length / 2;
        for (const WindowRow& row : bus_.windows) {
            // Framed panes stop short of a door; a ribbon of glass runs on behind it.
            float front = row.front;
            // Works from the front backwards: each door closes off the windows ahead of it, then
            // moves `front` to its own rear edge, and the call after the loop fills the rest. The
            // doors must be listed front to rear for this.
            for (const float door : bus_.doors) {
                // Doors are cut only from the right wall, and not from ribbon glass or from a row
                // that starts above them.
                if (wall == Wall::Left || bus_.ribbonGlass || row.bottom > bus_.doorTop) continue;
                const float edge = door + bus_.doorWidth / 2 + 0.04f;
                // A space of 0.7 or less between the door and the nose is left without a window.
                if (bus_.FrontAt(row.top) - edge > 0.7f) Windows(row, edge, front);
                front = door - bus_.doorWidth / 2 - 0.04f;
            }
            Windows(row, back, front);
        }
        if (bus_.face == Face::Swept) {
            // Flaps between the axles, 1.26 wide on a step of 1.32. Starting more than 2 behind
            // the front axle, the last one ends at least 0.74 short of it. Reads two axles, the
            // front one first.
            for (float z = bus_.axles[1] + 0.85f; z < bus_.axles[0] - 2; z += 1.32f) {
                d_.Stroke(Rounded({{z, bus_.skirt + 0.1f}, {z + 1.26f, 1.45f}}, 0.06f), 0.02f, {0, 0.35f}, true);
                d_.Box(Rect::At({z + 0.52f, bus_.skirt + 0.25f}, {0.22f, 0.06f}), {0, 0.55f}, 0.03f);
            }
        }
        if (bus_.bonnet == 0 && bus_.length > 7)
            Grille(Rect::At({back + 0.35f, bus_.skirt + 0.4f}, {0.6f, 0.42f}), 0x59616e);
        for (const float axle : bus_.axles)
            d_.Box(Rect::At({axle - 0.95f, bus_.skirt + 0.2f}, {0.14f, 0.06f}), kAmber, 0.03f);
        // CabWindow() draws the coach's door itself, so the ordinary doors are skipped.
        if (bus_.face == Face::Swept) return CabWindow(wall);
        // Doors come last, so they cover a ribbon of glass that runs behind them.
        if (wall == Wall::Right) std::ranges::for_each(bus_.doors, [&](float z) { Door(z); });
    }

    void EndWindow(Vec2 heights, const std::function<void(Rect)>& inside) {
        // The width is taken at the window's upper edge, so the glass still fits where the sides
        // lean in.
        const float half = bus_.SideAt(heights.y) - bus_.cornerRadius * 0.32f - (bus_.ribbonGlass ? 0.04f : 0.1f);
        Glass(Rounded({{-half, heights.x}, {half, heights.y}}, 0.14f), inside);
    }

    void UpperDeck() {
        // The second window row is the upper deck; a bus with one row has none to draw.
        if (bus_.windows.size() < 2) return;
        EndWindow({bus_.windows[1].bottom, bus_.windows[1].top}, [&](Rect window) { Seats(window, 0.46f, 0.36f); });
        d_.Stroke({{0, bus_.windows[1].bottom}, {0, bus_.windows[1].top}}, 0.06f, kSeal);
    }

    void Sign() {
        // The board grows with the text by 0.058 to either side per character: ten characters give
        // a half width of 0.74.
        const float height = bus_.windows.size() > 1 ? 0.19f : 0.115f, half = 0.16f + bus_.destination.size() * 0.058f;
        d_.Box({{-half, bus_.signY - height}, {half, bus_.signY + height}}, kSeal, 0.05f);
        d_.Text(bus_.destination, {0, bus_.signY}, 0.125f, 0xffc94a);
    }

    void NumberPlate(float y) {
        d_.Box({{-0.27f, y - 0.08f}, {0.27f, y + 0.08f}}, kSeal, 0.03f);
        d_.Box({{-0.25f, y - 0.062f}, {0.25f, y + 0.062f}}, 0xf6f8fa, 0.02f);
        // Drops the key's first three characters; substr throws if the key is shorter than that.
        d_.Text("STOP " + bus_.key.substr(3), {0, y}, 0.08f, kSeal);
    }

    void Front() {
        Begin(Wall::Front);
        EndWindow(bus_.windscreen, [&](Rect window) {
            // The head sits at 60 percent of the window's height but no more than 0.62 above its
            // lower edge, so a tall windscreen of 1.5 does not lift the driver. The shoulders run
            // down to height 0 and are clipped by the glass.
            const Vec2 head{bus_.DriversEye().x, window.min.y + std::min(window.Size().y * 0.6f, 0.62f)};
            const Ink shade = 0x162940;
            d_.Disc(head, 0.12f, shade);
            d_.Box({head + Vec2(-0.15f, 0.05f), head + Vec2(0.15f, 0.15f)}, shade, 0.04f);
            d_.Box({{head.x - 0.25f, 0}, head + Vec2(0.25f, -0.14f)}, shade, 0.14f);
        });
        UpperDeck();
        Sign();
        const Vec3 lamp = bus_.HeadLamp();
        if (bus_.bonnet > 0) return Grille({{-0.32f, 0.8f}, {0.32f, 1.46f}}, kChrome);
        // The grille fills the space between the lamps; round lamps are narrower and let it come
        // closer.
        const float half = lamp.x - (bus_.face == Face::Round ? 0.28f : 0.42f);
        Grille({{-half, lamp.y - 0.2f}, {half, lamp.y + 0.1f}}, bus_.face == Face::Square ? 0x59616e : kChrome);
    }

    void Back() {
        Begin(Wall::Back);
        // No destination and plenty of red, so that nobody takes it for the front.
        EndWindow(bus_.rearWindow, [&](Rect window) { BackRow(window); });
        UpperDeck();
        d_.Box({{-0.42f, bus_.signY - 0.09f}, {0.42f, bus_.signY + 0.05f}}, kSeal, 0.06f);
        d_.Box({{-0.39f, bus_.signY - 0.065f}, {0.39f, bus_.signY + 0.025f}}, 0xff3030, 0.04f);
        // Ends 0.24 inside the centre of the brake lamps, whose plate is 0.165 to either side, so
        // 0.075 of paint stays between them.
        const float half = bus_.BrakeLamp().x - 0.24f;
        d_.Stroke(Rounded({{-half, bus_.skirt + 0.27f}, {half, bus_.rearWindow.x - 0.14f}}, 0.08f), 0.02f, {0, 0.35f},
                  true);
        // The smaller buses load through a pair of doors; the others have their engine here.
        if (bus_.ribbonGlass) {
            Grille({{0.12f - half, bus_.rearWindow.x - 0.56f}, {half - 0.12f, bus_.rearWindow.x - 0.27f}}, 0x59616e);
        } else {
            const float handle = bus_.rearWindow.x - 0.36f;
            // The seam runs up across the window, so the glass is split between the two doors as
            // well.
            d_.Stroke({{0, bus_.skirt + 0.27f}, {0, bus_.rearWindow.y}}, 0.045f, kSeal);
            for (const float x : {-0.24f, 0.07f}) d_.Box(Rect::At({x, handle}, {0.17f, 0.06f}), kSeal, 0.03f);
        }
        NumberPlate(bus_.skirt + 0.42f);
    }

    void Roof() {
        Begin(Wall::Roof);
        // It is what the chase camera sees most of, and in full sun a white one would burn out.
        const float half = bus_.SideAt(bus_.height) - bus_.roofRadius;
        // In this view x runs along the bus and y across it. The dark tint is translucent, so the
        // roof colour still shows.
        d_.Box({{bus_.BackAt(bus_.height) + 0.55f, -half}, {bus_.FrontAt(bus_.height) - bus_.roofRadius - 0.2f, half}},
               {0x1a2340, 0.09f}, 0.2f);
        const float back = bus_.BackAt(bus_.height) + 0.8f, front = bus_.FrontAt(bus_.height) - 1.0f;
        for (const float x : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
            d_.Stroke({{back, x}, {front, x}}, 0.05f, {0x1a2340, 0.13f});
    }

    // Both are references and must outlive the painter, which PaintTexture() ensures by using it
    // within a single expression.
    const BusDesign& bus_;
    const Livery& livery_;
    // The only state that changes: it collects all shapes and holds the current view, which
    // decides where the next one lands.
    Drawing d_{Vec2(kAtlasSize)};
};

}  // namespace

std::string PaintTexture(const BusDesign& bus, const Livery& livery) {
    return Painter(bus, livery).Paint();
}

}  // namespace bake
