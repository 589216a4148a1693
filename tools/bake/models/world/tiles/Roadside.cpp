/*
 * Furnishes the land beside the road. Landform builds a tile's ground and crash barriers,
 * Placeholders decides which kinds of prop stand where, and Field builds a piece of open country
 * with its props baked in. Plots keeps the placements and the circles already taken, so what comes
 * first gets the land: water and roadside go before the scattered towers, trees and clutter. The
 * dice are seeded with names, so that a layout repeats.
 */
#include "bake/models/world/tiles/Roadside.h"

#include "bake/models/world/props/Pieces.h"
#include "bake/models/world/props/Props.h"
#include "bake/models/world/tiles/Terrain.h"

namespace bake {
namespace {

/// A low wall whose coping is painted in warning colours. From afar only the side towards the road is drawn.
Versions CrashBarrier(const Route& line, Region region) {
    const Hex stone = For<Hex>(region, 0xd9d0bc, 0xd99a5e, 0x9a7354, 0xa8a0b4);
    const Hex first = For<Hex>(region, 0xf7f7f2, 0xf5ead2, 0xf7f7f2, 0x2b2d36);
    const Hex second = For<Hex>(region, 0xe23d33, 0xd9452b, 0xe23d33, 0xffc629);
    const Vec2 lip{-0.12f, 0.62f}, top{0.2f, 1.0f};
    // The foot lies 0.7 m below the line, so that no gap opens where the ground dips.
    const Shape face = line.Sweep({{-0.25f, -0.7f}, lip}).Painted(stone);
    const Shape end = Polygon({{-0.25f, -0.7f, 0}, {lip, 0}, {top, 0}, {0.45f, -0.7f, 0}}).Painted(stone);

    Versions barrier;
    barrier.Add(face).Detail(line.Sweep({top, {0.45f, -0.7f}}).Painted(stone));
    barrier.Detail(line.Place(end, 0) + line.Place(end.InsideOut(), line.Length()));
    // Always an even number, so a line begins with the first colour, ends with the second and
    // stays in step with a line that follows on. A line of 72 m gets 20 blocks of 3.6 m; the
    // shortest gets 2.
    const long count = std::max(1L, std::lround(line.Length() / 7.2f)) * 2;
    for (long i = 0; i < count; ++i) {
        const Route block = line.Part(line.Length() * i / count, line.Length() * (i + 1) / count);
        barrier.Add(block.Sweep({lip, top}).Painted(i % 2 ? second : first).Glowing(0.35f));
    }
    return barrier;
}

/// Hands out the land of one cell, so that nothing stands in anything else, on a slope too steep for it or in the
/// water.
class Plots {
public:
    explicit Plots(const Terrain& terrain) : terrain_(terrain) {}

    /// Places it if a circle of `radius` there is free, and level to within `unevenness` metres.
    bool Take(const std::string& kind, Vec2 point, float yaw, float radius, float unevenness, float scale = 1) {
        // The circle may hang over the edge of the tile by a tenth of its radius.
        if (std::max(std::abs(point.x), std::abs(point.y)) > kHalfTile - radius * 0.9f) return false;
        if (std::ranges::any_of(taken_, [&](Vec3 plot) { return glm::distance(Vec2(plot), point) < plot.z + radius; }))
            return false;
        const Vec2 heights = terrain_.HeightsAround(point, radius);
        // x is the lowest ground in the circle and y the highest. The limit of -0.7 keeps props
        // out of the water.
        if (heights.x < -0.7f || heights.y - heights.x > unevenness) return false;
        taken_.emplace_back(point, radius);
        placed.push_back({kind, {point.x, terrain_.HeightAt(point), point.y}, yaw, scale});
        return true;
    }

    /// Up to `count` of them, wherever `allowed` agrees.
    void Scatter(Dice& dice, const std::string& kind, int count, float radius, float unevenness,
                 const std::function<bool(Vec2)>& allowed) {
        const bool built = kind == "Tower" || kind == "House";
        // Twelve tries for each one wanted, so a call for 10 trees gives up after 120 on crowded
        // land. Only a success lowers the count, as true subtracts 1.
        for (int attempt = count * 12; attempt > 0 && count > 0; --attempt) {
            const Vec2 point = dice.Within(kHalfTile);
            const float yaw = built ? 90 * std::floor(dice.Between(0, 4)) : dice.Between(0, 360);
            const float scale = built ? 1 : dice.Between(0.85f, 1.3f);
            count -= allowed(point) && Take(kind, point, yaw, radius, unevenness, scale);
        }
    }

    std::vector<Placement> placed;

private:
    const Terrain& terrain_;
    /// Centre and radius.
    std::vector<Vec3> taken_;
};

/// Visits places about `spacing` apart along a line, the first `phase` of a spacing from its start.
void Along(const Route& line, float spacing, float phase, const std::function<void(const Station&)>& visit) {
    // Rounds to a whole number of places and spreads them evenly: 100 m at a spacing of 43 gives
    // 2, which a phase of 0.3 puts at 15 and 65 m. A line under half a spacing gets none.
    const long count = std::lround(line.Length() / spacing);
    for (long i = 0; i < count; ++i) visit(line.At((i + phase) * line.Length() / count));
}

void LineTheRoad(Plots& plots, const TileDesign& tile, Region region, Dice& dice) {
    const auto isFree = [&](Vec3 point) {
        const bool atStop = tile.hasStop && point.x > 0 && std::abs(point.z) < 21;
        return !atStop && !(point.z > tile.keptClear.x && point.z < tile.keptClear.y);
    };
    for (const Route& kerb : tile.kerbs) {
        Along(kerb.Shifted(kPavementWidth - 0.3f), 43, 0.3f, [&](const Station& at) {
            // Lamps go in directly and claim no land. The road is on the kerb's left, so 90
            // degrees less than its heading turns a prop's front, and the lamp's arm, to the road.
            if (isFree(at.position)) plots.placed.push_back({"Lamp", at.position, at.yaw - 90});
        });
        Along(kerb.Shifted(5.4f), For(region, 16.2f, 14.4f, 14.4f, 18.5f), 0.4f, [&](const Station& at) {
            if (isFree(at.position))
                plots.Take("Verge", OnGround(at.position), at.yaw - 90, 1.2f, 0.6f, dice.Between(0.9f, 1.15f));
        });
        Along(kerb.Shifted(kRunOff + 7.2f), For(region, 18.5f, 21.0f, 21.0f, 14.4f), 0.5f, [&](const Station& at) {
            if (dice.Chance(For(region, 0.75f, 0.45f, 0.45f, 0.8f)))
                plots.Take("House", OnGround(at.position), at.yaw - 90, 6.4f, For(region, 1.7f, 1.7f, 2.2f, 1.7f));
        });
    }
}

void DressTheWater(Plots& plots, const TileDesign& tile) {
    for (const Pond& pond : tile.ponds) {
        const bool northward = pond.halfSize.y >= pond.halfSize.x;
        const Vec2 reach = (northward ? Vec2(0, 1) : Vec2(1, 0)) * pond.halfSize;
        for (const float side : {-1.0f, 1.0f}) {
            // Boats lie 58 percent of the way from the middle to either end of the longer axis.
            // Where that half-length is under about 27.6 m, the two would be closer than 32 m and
            // the second is left out.
            const Vec2 point = pond.center + reach * side * 0.58f;
            const float yaw = (northward ? 0 : 90) + (side < 0 ? 8 : 174);
            const bool crowded = std::ranges::any_of(plots.placed, [&](const Placement& other) {
                return other.name == "Boat" && glm::distance(OnGround(other.position), point) < 32;
            });
            // Take would put the boat at the height of the ground under the water, so it is not
            // used here.
            if (!crowded) plots.placed.push_back({"Boat", {point.x, kWaterLevel, point.y}, yaw});
        }
        // On the far bank, looking over the water.
        const Vec2 outward = northward ? Vec2(glm::sign(pond.center.x), 0) : Vec2(0, 1);
        // The spot is 10 m beyond the pond's edge. When the pond's centre lies on the road's side
        // of the kerb, 70 percent of the half-length is added to move the quay along the bank,
        // away from the road.
        const Vec2 bank = pond.center + outward * (pond.halfSize + 10.0f) +
                          (tile.BeyondKerb(pond.center).x < 0 ? reach * 0.7f : Vec2(0));
        plots.Take("Quay", bank, glm::degrees(std::atan2(-outward.x, -outward.y)), 3.5f, 3);
    }
}

}  // namespace

Model Landform(const TileDesign& tile, Region region) {
    Model model;
    Terrain(tile, region).AddTo(model, "Land");
    for (const Route& line : tile.Barriers()) {
        const Versions barrier = CrashBarrier(line, region);
        model.Add("Barriers", barrier.near).Add("Barriers.far", barrier.far);
    }
    return model;
}

std::vector<Placement> Placeholders(const TileDesign& tile, Region region) {
    const Terrain terrain(tile, region);
    Dice dice(tile.name + NameOf(region));
    Plots plots(terrain);
    if (tile.islandRadius > 0) plots.placed.push_back({"Monument", {0, 0.45f, 0}});
    DressTheWater(plots, tile);
    LineTheRoad(plots, tile, region, dice);

    const auto between = [&](float near, float far) {
        // near and far are captured by value, since the returned function outlives them.
        return [&tile, near, far](Vec2 point) {
            const float distance = tile.BeyondKerb(point).x;
            return distance > near && distance < far;
        };
    };
    // Towers need the widest circles and so choose first. Trees accept only ground that is level
    // to 0.3 m; woods also take the slopes that trees refuse.
    plots.Scatter(dice, "Tower", For(region, 2, 2, 1, 5), 9, 3, between(28, 100));
    plots.Scatter(dice, "Tree", For(region, 10, 14, 18, 4), 2.6f, 0.3f, between(kRunOff + 3, 32));
    plots.Scatter(dice, "Wood", For(region, 12, 6, 26, 0), 2.4f, For(region, 3.0f, 1.0f, 4.0f, 3.0f), between(18, 100));
    plots.Scatter(dice, "Clutter", For(region, 6, 16, 8, 6), For(region, 2.0f, 2.0f, 2.0f, 4.5f), 0.5f,
                  between(kRunOff + For(region, 2, 2, 2, 6), 40));
    return plots.placed;
}

Model Field(Region region, int variant) {
    const Terrain terrain(region, variant);
    Dice dice(NameOf(region) + std::to_string(variant));
    Plots plots(terrain);
    const auto anywhere = [](Vec2) { return true; };
    plots.Scatter(dice, "Tower", For(region, variant % 2, variant % 2, 0, 4), 10, 4, anywhere);
    plots.Scatter(dice, "Wood", For(region, 9, 3, 14, 0), 3, For(region, 4.0f, 1.0f, 4.5f, 0.0f), anywhere);
    if (terrain.HeightAt({0, 0}) < kWaterLevel) {
        // A field with water in its middle drops all that was scattered and gets one boat and a
        // quay that faces it.
        plots.placed = {{"Boat", {-15, kWaterLevel, 10}, 20, 1.4f},

                        {"Quay", {61, 0, 0}, 270}};
    }

    Model model;
    terrain.AddTo(model, "Field");
    for (const Placement& place : plots.placed) {
        const float scale = place.scale * (place.name == "Wood" ? 1.3f : 1);
        // Only the far versions are baked, into the same part as the ground. Scaling and turning
        // come before the move, as both work about the origin.
        model.Add("Field",
                  dice.Pick(PropsOf(region, place.name))->far.Scaled(scale).Turned(0, place.yaw).At(place.position));
    }
    return model;
}

}  // namespace bake
