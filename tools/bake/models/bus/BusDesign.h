#pragma once

#include <array>
#include <string>

#include "bake/art/Drawing.h"

namespace bake {

/// How far the body is drawn in from its full size at one height.
struct BodyLevel {
    float y = 0;
    float front = 0;
    float back = 0;
    float side = 0;
};

/// A row of side windows, from the back of the bus to `front`.
struct WindowRow {
    float bottom, top;
    /// Along z; the body's own slope cuts a row that reaches it.
    float front;
    int panes;
};

enum class Face { Round, Square, Swept };

/// What a livery lays on the body; Liveries.cpp draws each, in this order.
enum class Pattern {
    TwoTone,
    Rails,
    Swoosh,
    Waves,
    Chequer,
    Flames,
    Flowers,
    Slashes,
    Retro,
    Stars,
    Peaks,
    Tiger,
    Skyline
};

/// A bus has this many paints and as many wheels, as game_data.json lists them.
inline constexpr int kItemsOfAKind = 5;

/// One paint item: a pattern in three colours over a base.
struct Livery {
    Pattern pattern;
    /// The item's `paintcolor` in game_data.json, its swatch in the garage, is the one of these that stands out.
    Hex base, second, accent, roof;
};

/// Everything that makes one bus differ from another. Metres; the origin is on the ground under the centre.
struct BusDesign {
    std::string key;
    float length, width, height;
    /// The height of the body's lower edge.
    float skirt;
    float wheelRadius, wheelX;
    /// Along z, front first.
    std::vector<float> axles;
    /// The first is the passengers' door. All are on the right.
    std::vector<float> doors;
    float doorWidth, doorTop;
    float cornerRadius, roofRadius;
    /// From just above the wheel arches up to where the roof starts to round.
    std::vector<BodyLevel> levels;
    /// The length of an engine bonnet that stands out in front of the body.
    float bonnet = 0;
    std::vector<WindowRow> windows;
    /// Glass in one dark band, where otherwise each pane has its own frame.
    bool ribbonGlass = false;
    /// Bottom and top.
    Vec2 windscreen, rearWindow;
    /// The height of the destination sign's middle.
    float signY;
    std::string destination;
    /// Where a side advert has room: z and y of its middle, and its width.
    Vec3 advert;
    Face face;
    /// Where along z an air-conditioning pod sits on the roof.
    std::vector<float> roofPods;
    /// Its wheels are swapped as models, where otherwise only their texture is.
    bool wheelModels = false;
    /// The colour that picks out the trims of its wheels.
    Hex wheelAccent;
    /// Its paint items, in the order of their keys.
    std::array<Livery, kItemsOfAKind> liveries;

    /// Where the body's surface is at a height: z of the front and back, x of the right side.
    float FrontAt(float y) const { return length / 2 - bonnet - LevelAt(y).front; }
    float BackAt(float y) const { return LevelAt(y).back - length / 2; }
    float SideAt(float y) const { return width / 2 - LevelAt(y).side; }
    BodyLevel LevelAt(float y) const;

    float ArchRadius() const { return wheelRadius + 0.09f; }
    /// The lower edge of the lowest windows.
    float Sill() const { return windows[0].bottom; }
    /// The right-hand lamps and the fittings that a template hangs things on.
    Vec3 HeadLamp() const;
    Vec3 BrakeLamp() const;
    Vec3 ReverseLamp() const { return BrakeLamp() - Vec3(0, 0.4f, 0); }
    Vec3 Beacon() const { return {0, height, FrontAt(height) - roofRadius - 0.85f}; }
    Vec3 ExhaustPipe() const { return {0.55f - width / 2, skirt + 0.01f, -length / 2 - 0.12f}; }
    Vec3 DriversEye() const;
    Vec3 SteeringWheel() const { return DriversEye() + Vec3(0, -0.43f, 0.72f); }
};

const std::vector<BusDesign>& BusDesigns();

/// The five views of a bus that share its paint texture.
enum class Wall { Right, Left, Front, Back, Roof };

struct AtlasView {
    /// In (z, y) for a side, (x, y) for an end and (z, x) for the roof.
    Rect area;
    Rect pixels;
};

inline constexpr float kAtlasSize = 1024;
/// Pixels of the paint texture that hold only the base colour.
inline const Rect kPlainPaint{{672, 928}, {1024, 1024}};

AtlasView ViewOf(const BusDesign& bus, Wall wall);

}  // namespace bake
