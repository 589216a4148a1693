/*
 * Lays out the catalogue of tiles, each grown from one centre route that enters at z = -65. The
 * TileDesign constructor shifts that route sideways into kerbs and lanes, and helpers such as
 * Squeezed, Roundabout and Terminus then replace or swap what differs. The member functions
 * measure a ground point against the finished kerbs and ponds, so they give the right answers only
 * once those are set.
 */
#include "bake/models/world/tiles/TileDesign.h"

#include <optional>
#include <utility>

#include "bake/models/world/tiles/Furniture.h"

namespace bake {
namespace {

using enum Difficulty;

// The middle of a lane, 2.5 m from the centre line.
constexpr float kLane = kHalfRoad / 2;

Route Entry(float x = 0) {
    return Route({x, 0, -kHalfTile});
}

Route Level() {
    return Entry().Straight(130, 0, 130);
}

Route Turn(float radius) {
    // The arc is as far from either axis end as its radius, so the road leaves at (65, 0, 0). A
    // radius of 24 leaves 41 m of straight on each side.
    const float straight = kHalfTile - radius;
    return Entry().Straight(straight, 0, 65).Bend(90, radius, 0, 6).Straight(straight, 0, 65);
}

/// Two ramps with a level top between them.
Route Hump(float rise, float top) {
    // Both ramps, the top and two 5 m ends add up to 130 m: a 50 m top leaves ramps of 35 m.
    const float ramp = 60 - top / 2;
    return Entry().Straight(5).Straight(ramp, rise, 5).Straight(top, 0, 65).Straight(ramp, -rise, 5).Straight(5);
}

/// From x, out by `degrees` on one radius, back across on another, and into line again, centred on the tile.
Route Bulge(float x, float degrees, float outRadius, float backRadius) {
    // The arcs cover twice (outRadius + backRadius) * sin(degrees) along z, and the straights fill
    // the rest. For 42 degrees and radii of 38 that leaves about 14 m at each end. The bends sum
    // to zero, so the road leaves in the direction it came.
    const float straight = kHalfTile - (outRadius + backRadius) * std::sin(glm::radians(std::abs(degrees)));
    Route route = Entry(x).Straight(straight, 0, 65).Bend(degrees, outRadius, 0, 6);
    return route.Bend(-2 * degrees, backRadius, 0, 6).Bend(degrees, outRadius, 0, 6).Straight(straight, 0, 65);
}

/// A lane at x that moves over to `middle` for the central 44 m.
Route Diverted(float x, float middle) {
    constexpr float kTaper = 28;
    // Two equal arcs of angle a cover 28 m forward and 28 * tan(a / 2) sideways, which is solved
    // for a here. From 2.5 to 1.7 this gives about -3.3 degrees on a radius of 245 m. The two
    // positions must differ, or the radius divides by zero.
    const float angle = 2 * std::atan((middle - x) / kTaper);
    const float degrees = glm::degrees(angle), radius = kTaper / (2 * std::abs(std::sin(angle)));
    Route route = Entry(x).Straight(15).Bend(degrees, radius, 0, 2).Bend(-degrees, radius, 0, 2).Straight(44);
    return route.Bend(-degrees, radius, 0, 2).Bend(degrees, radius, 0, 2).Straight(15);
}

TileDesign Plain(std::string name, Difficulty difficulty, const Route& centre, Furniture (*furnish)(const TileDesign&),
                 std::vector<Pond> ponds = {}) {
    TileDesign tile(std::move(name), difficulty, centre);
    tile.furnish = furnish;
    tile.ponds = std::move(ponds);
    return tile;
}

TileDesign WithStop(TileDesign tile) {
    tile.hasStop = true;
    return tile;
}

TileDesign Street(std::string name, std::vector<Pond> ponds = {}) {
    TileDesign tile = Plain(std::move(name), Easy, Level(), Crossing, std::move(ponds));
    // Distances along the centre are z + kHalfTile; the line pauses for 4 m on either side of the
    // crossing.
    tile.centreLines = {{0, kHalfTile + kCrossingZ - 4}, {kHalfTile + kCrossingZ + 4, 130}};
    return WithStop(tile);
}

TileDesign Squeezed(TileDesign tile, float lane, float oncoming) {
    tile.lane = Diverted(kLane, lane);
    // Laid out from the entry like the other lane, then reversed to run in its own direction of
    // travel.
    tile.oncoming = Diverted(-kLane, oncoming).Reversed();
    tile.centreLines = {{0, 20}, {110, 130}};
    return tile;
}

TileDesign ClearFor(float halfLength, TileDesign tile) {
    tile.keptClear = {-halfLength, halfLength};
    return tile;
}

TileDesign Roundabout() {
    // The radii: of the kerb round the ring and the lane on it, and of the curves by which each leaves the straight.
    constexpr float kRing = 19.5f, kRingLane = 15, kKerbCurve = 16, kLaneCurve = 21;
    const auto around = [](float x, float curve, float ring) {
        // Where two arcs touch, their centres are curve + ring apart, and sideways |x| + curve
        // apart; the ratio is the cosine of the bend. For the kerb that is 21 / 35.5, or about
        // 53.7 degrees, and the middle of the bulge then lies exactly `ring` from the tile's
        // centre.
        const float degrees = glm::degrees(std::acos((std::abs(x) + curve) / (curve + ring)));
        return Bulge(x, std::copysign(degrees, x), curve, ring);
    };
    TileDesign tile = Plain("Roundabout", Hard, Level(), TrafficIsland);
    // Both kerbs use the same radii in mirror image, which keeps their station counts equal, as
    // the road surface requires.
    tile.kerbs = {around(kHalfRoad, kKerbCurve, kRing), around(-kHalfRoad, kKerbCurve, kRing).Reversed()};
    tile.lane = around(kLane, kLaneCurve, kRingLane);
    tile.oncoming = around(-kLane, kLaneCurve, kRingLane).Reversed();
    tile.centreLines = {{0, 36}, {94, 130}};
    tile.islandRadius = 9;
    return tile;
}

/// The end tile is the start tile, driven the other way.
TileDesign Terminus(std::string name, TileRole role) {
    // The road starts at z = -50, 15 m inside the tunnel, and its 115 m reach the far edge at 65.
    TileDesign tile = Plain(std::move(name), Easy, Route({0, 0, kPortalZ - 15}).Straight(115, 0, 130), TunnelMouth);
    tile.role = role;
    tile.keptClear = {-kHalfTile, kPortalZ + 4};
    // Only the lanes trade places; the centre and kerbs stay, so both tiles have the same road.
    if (role == TileRole::End) std::swap(tile.lane, tile.oncoming);
    return tile;
}

}  // namespace

// Built on the first call and kept for the whole run, so pointers to its designs stay valid.
const std::vector<TileDesign>& TileDesigns() {
    static const std::vector<TileDesign> designs{
        Terminus("Start", TileRole::Start),
        Terminus("End", TileRole::End),
        Street("Avenue"),
        Street("Shore", {{{-35, 0}, {14, 49}}}),
        WithStop(Plain("Summit", Easy, Hump(2.8f, 50), HillSigns)),
        Plain("Bend", Easy, Turn(52), Chevrons),
        Plain("Cove", Medium, Turn(40), Chevrons, {{{-35, 18}, {14, 31}}, {{0, 35}, {49, 14}}}),
        Plain("Corner", Hard, Turn(24), Chevrons),
        Plain("Hill", Medium, Hump(4.6f, 10), HillSigns),
        Plain("Chicane", Medium, Bulge(0, 42, 38, 38), Chevrons, {{{-28, 0}, {20, 20}}}),
        Plain("Causeway", Easy, Level(), Gantry, {{{-35, 0}, {14, 49}}, {{35, 0}, {14, 49}}}),
        ClearFor(32, Plain("Bridge", Easy, Level(), ArchBridge, {{{0, 0}, {50, 19}}})),
        ClearFor(8, Squeezed(Plain("Narrows", Hard, Level(), Gatehouse), 1.7f, -2.3f)),
        Squeezed(Plain("Works", Hard, Level(), RoadWorks), -0.3f, -3.7f),
        Roundabout(),
    };
    return designs;
}

float Pond::DistanceTo(Vec2 point) const {
    constexpr float kCorner = 12;
    // The rectangle is shrunk by the corner radius and the distance reduced by it again, which
    // rounds the corners. Half sizes must therefore be at least 12. For a half width of 14, a
    // point 20 m to the side of the centre gives 18 - 12 = 6.
    const Vec2 out = glm::abs(point - center) - halfSize + kCorner;
    return glm::length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - kCorner;
}

// Shifted moves a route to its right, so the reversed centre yields the other side and both kerbs
// have the road on their left.
TileDesign::TileDesign(std::string name, Difficulty difficulty, const Route& centre)
    : name(std::move(name)),
      difficulty(difficulty),
      centre(centre),
      kerbs{centre.Shifted(kHalfRoad), centre.Reversed().Shifted(kHalfRoad)},
      lane(centre.Shifted(kLane)),
      oncoming(centre.Reversed().Shifted(kLane)),
      centreLines{{0, centre.Length()}} {}

Vec2 TileDesign::BeyondKerb(Vec2 point) const {
    Vec2 nearest{1000, 0};
    for (const Route& kerb : kerbs) {
        for (size_t i = 1; i < kerb.Stations().size(); ++i) {
            const Vec3 from = kerb.Stations()[i - 1].position, to = kerb.Stations()[i].position;
            const Vec2 along = OnGround(to - from), offset = point - OnGround(from);
            // The closest place on the segment, held between its ends. Two stations in a row must
            // not share a ground position, or this divides by zero.
            const float t = glm::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
            const float distance = glm::length(offset - along * t);
            if (distance >= std::abs(nearest.x)) continue;
            // The cross product is positive to the right of the kerb, away from the road. On a
            // straight level tile, x = 8 gives 3 and x = 4 gives -1. The height is blended between
            // the two stations.
            nearest = {std::copysign(distance, offset.x * along.y - offset.y * along.x), glm::mix(from.y, to.y, t)};
        }
    }
    return nearest;
}

float TileDesign::DistanceToWater(Vec2 point) const {
    // Without ponds the answer stays at 1000, which callers take as dry land.
    float nearest = 1000;
    for (const Pond& pond : ponds) nearest = std::min(nearest, pond.DistanceTo(point));
    return nearest;
}

std::vector<Route> TileDesign::Barriers() const {
    std::vector<Route> barriers;
    for (const Route& kerb : kerbs) {
        const Route line = kerb.Shifted(kRunOff);
        std::optional<float> start;
        // Walks the line in 130 steps, and `start` holds where the current dry stretch began. A
        // stretch ends at the first wet sample or at the line's end; exchange empties `start`, so
        // another can begin beyond the water.
        for (int step = 0, steps = 130; step <= steps; ++step) {
            const float distance = line.Length() * step / steps;
            const bool dry = DistanceToWater(OnGround(line.At(distance).position)) > 5.5f;
            if (dry && !start) start = distance;
            if (start && (!dry || step == steps)) barriers.push_back(line.Part(*std::exchange(start, {}), distance));
        }
    }
    return barriers;
}

}  // namespace bake
