/*
 * Shapes land by moving the corners of a flat grid, then answers height queries from that mesh and
 * sorts its triangles into ground, cliffs and water. A tile's corner height is the ground level
 * plus the road's bank and the region's relief, drawn down near ponds. Both constructors need
 * seed_ and ponds_ set before Build, whose callback reads them; the later methods only read land_.
 * Relief fades out at the tile's edges, and corners there are not jittered, so that neighbours
 * join.
 */
#include "bake/models/world/tiles/Terrain.h"

#include <utility>

#include "bake/models/world/pictures/Surfaces.h"
#include "bake/models/world/tiles/Furniture.h"

namespace bake {
namespace {

/// Just under the road, which lies on it.
constexpr float kGroundLevel = -0.06f;
constexpr float kPondBed = -4.5f;

/// A smooth number in 0..1 that changes over about `size` metres.
float Swell(Vec2 point, float size, uint32_t seed) {
    // The cell is the lattice square around the point and t the eased position in it, so slopes do
    // not break where cells meet. With size 42, x = 63 gives cell 1 and t = 0.5, halfway between
    // two lattice values.
    const Vec2 cell = glm::floor(point / size), t = glm::smoothstep(Vec2(0), Vec2(1), point / size - cell);
    const auto at = [&](float x, float y) { return Noise({cell.x + x, 0, cell.y + y}, seed); };
    return 0.5f + 0.5f * glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

// Zero on the border and 65 at the centre; (60, 10) gives 5.
float ToEdge(Vec2 point) {
    return kHalfTile - std::max(std::abs(point.x), std::abs(point.y));
}

/// Breaks up the grid, away from the tile's edges.
Vec2 Jittered(Vec2 point, float amount, uint32_t seed) {
    if (ToEdge(point) < 1) return point;
    return point + amount * Vec2(Noise({point, 0}, seed), Noise({point, 1}, seed));
}

// The bed is reached 3 m inside the pond's outline, and land 6 m outside is untouched. On the
// outline itself the blend is 0.26, so level ground lies at about -3.35, already under water; the
// waterline falls nearly 2 m further out.
float Flooded(float height, float distanceToWater) {
    return glm::mix(kPondBed, height, glm::smoothstep(-3.0f, 6.0f, distanceToWater));
}

/// The hill that the road comes out of.
Shape TunnelHill() {
    const Outline crest{{-40, -0.3f}, {-26, 7}, {-13, 12.5f}, {0, 14}, {14, 12}, {27, 6}, {40, -0.3f}};
    // Only heights above zero are scaled, so the foot stays at -0.3. The last ridge's scale of
    // -0.02 turns the 14 m top into -0.28, which sinks the back of the hill into the ground.
    const auto ridge = [&](Vec2 scale, float z) {
        Line line;
        for (const Vec2& point : crest)
            line.emplace_back(point.x * scale.x, point.y > 0 ? point.y * scale.y : point.y, z);
        return line;
    };
    Line face = ridge({1, 1}, kPortalZ);
    for (const Vec2& point : Archway(8, 9)) face.emplace_back(point.x, point.y > 0 ? point.y : -0.3f, kPortalZ);
    return Polygon(face).InsideOut() +
           Skin({ridge({1, 1}, kPortalZ), ridge({1.1f, 1.45f}, kPortalZ - 12), ridge({0.7f, -0.02f}, -kHalfTile)});
}

}  // namespace

// The seed comes from the tile's name and not the region. The design is kept by pointer, so it
// must outlive the Terrain.
Terrain::Terrain(const TileDesign& tile, Region region)
    : tile_(&tile),
      region_(region),
      seed_(static_cast<uint32_t>(Dice(tile.name).Between(0, 9999))),
      ponds_(tile.ponds) {
    // With no relief, pond or raised road there is nothing to model, and a single cell will do
    // instead of 13 by 13.
    const bool level = region == Region::Harbour && ponds_.empty() && tile.centre.At(kHalfTile).position.y == 0;
    Build(level ? 1 : 13, [&](Vec2 point) {
        // Ground within 22 m of the kerb keeps its regular grid. The distance is measured again
        // below, because the point may have moved.
        if (tile.BeyondKerb(point).x > 22) point = Jittered(point, 2.6f, seed_);
        const Vec2 road = tile.BeyondKerb(point);
        // The land keeps the road's height for 30 m and is back at ground level by 58 m. Beside a
        // 4.6 m hilltop it is 2.3 m up at 44 m.
        const float bank = road.y * (1 - glm::smoothstep(30.0f, 58.0f, road.x));
        // A ramp curves between the grid's lines, and the ground must not show through it.
        const float hollow = road.x < 1 && road.y > 0 ? 0.2f : 0;
        const float height = kGroundLevel + bank - hollow + Relief(point, road.x);
        return Vec3(point.x, Flooded(height, tile.DistanceToWater(point)), point.y);
    });
    if (tile.role != TileRole::Road) land_ += TunnelHill();
}

// Seeds are 7 apart because seed_ + 1 and seed_ + 2 are used as well; variants thus share none.
Terrain::Terrain(Region region, int variant) : region_(region), seed_(variant * 7 + 3) {
    if (region == Region::Harbour && variant == 0) ponds_ = {{{0, 0}, {50, 50}}};
    const bool level = region == Region::Harbour && ponds_.empty();
    Build(level ? 1 : For(region, 5, 7, 7, 7), [&](Vec2 point) {
        // Here only the border corners stay at ground level, which leaves one ring of bank around
        // open water.
        if (!ponds_.empty()) return Vec3(point.x, ToEdge(point) < 1 ? kGroundLevel : kPondBed, point.y);
        point = Jittered(point, 5, seed_);
        const float dome = 1 - glm::smoothstep(0.0f, 65.0f, glm::length(point));
        // The factor is 0.6, 0.9 and 1.2 for variants 0 to 2, so a peak of 26 becomes 15.6, 23.4
        // and 31.2 m. The dome ends 65 m from the centre, before it can lift an edge. Relief is
        // passed 100 as a distance beyond all its ramps, which leaves just the fade at the edges.
        const float peak = For(region, 7.0f, 0.0f, 26.0f, 0.0f) * dome * (0.6f + 0.3f * variant);
        return Vec3(point.x, kGroundLevel + Relief(point, 100) + peak, point.y);
    });
}

float Terrain::Relief(Vec2 point, float beyondKerb) const {
    const float swell = Swell(point, 42, seed_), grain = Noise({point, 2}, seed_);
    const auto rise = [&](float from, float to, float edge) {
        return glm::smoothstep(from, to, beyondKerb) * glm::smoothstep(0.0f, edge, ToEdge(point));
    };
    switch (region_) {
        case Region::Town: return (swell * 8 + grain * 0.5f) * rise(26, 50, 22);
        case Region::Desert:  // flat-topped walls, with open bays between them
            // Swell under 0.3 leaves an open bay and over 0.42 gives the full 15 to 24 m; the
            // narrow step between them makes the wall.
            return (glm::smoothstep(0.3f, 0.42f, swell) * (15 + 9 * Swell(point, 70, seed_ + 1)) + grain * 0.5f) *
                   rise(19, 28, 9);
        case Region::Snow: return (2 + swell * 22 + grain * 2.2f) * rise(19, 44, 20);
        case Region::Harbour: break;
    }
    return 0;
}

// The callback must depend on the point alone: triangles hold their own copies of shared corners,
// which would otherwise part.
void Terrain::Build(int cells, const std::function<Vec3(Vec2)>& corner) {
    land_ = Ground(Vec2(2 * kHalfTile), cells).Deformed([&](Vec3 point) { return corner(OnGround(point)); });
}

float Terrain::HeightAt(Vec2 point) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    float highest = kPondBed;
    for (const auto& [a, b, c] : land_.triangles) {
        const Vec2 pa = OnGround(a.position) - point, pb = OnGround(b.position) - point,
                   pc = OnGround(c.position) - point;
        // Barycentric weights, seen from above; the small tolerance catches points on a shared
        // edge. An upright triangle has no area here, so its weights are infinite with mixed signs
        // or NaN, and it fails the test. The highest hit wins, as the tunnel's hill overlies the
        // land, and a point off the mesh gets the pond bed.
        const Vec3 weights = Vec3(cross(pb, pc), cross(pc, pa), cross(pa, pb)) / cross(pb - pa, pc - pa);
        if (glm::all(glm::greaterThanEqual(weights, Vec3(-1e-4f))))
            highest = std::max(highest, glm::dot(weights, Vec3(a.position.y, b.position.y, c.position.y)));
    }
    return highest;
}

Vec2 Terrain::HeightsAround(Vec2 point, float radius) const {
    Vec2 range(HeightAt(point));
    for (const Vec2& offset : Circle(radius, 8)) {
        // Samples are clamped to the tile, since outside it HeightAt would report the pond bed.
        const float height = HeightAt(glm::clamp(point + offset, -kHalfTile, kHalfTile));
        range = {std::min(range.x, height), std::max(range.y, height)};
    }
    return range;
}

Shape Terrain::NearRoad() const {
    Shape near = land_;
    // Needs a Terrain made from a tile. A triangle goes only if all its corners qualify, so those
    // that straddle the 12 m limit stay whole. Hill corners are told from level land by not being
    // exactly at kGroundLevel.
    std::erase_if(near.triangles, [&](const Triangle& triangle) {
        return std::ranges::all_of(triangle, [&](const Vertex& vertex) {
            const Vec3 point = vertex.position;
            const bool onTunnel = tile_->role != TileRole::Road && point.z <= kPortalZ && point.y != kGroundLevel;
            return onTunnel || tile_->BeyondKerb(OnGround(point)).x > kRunOff + 4;
        });
    });
    return near;
}

void Terrain::AddTo(Model& model, const std::string& part) const {
    Shape ground, cliffs, water;
    for (const Triangle& triangle : land_.triangles) {
        const Vec3 heights{triangle[0].position.y, triangle[1].position.y, triangle[2].position.y};
        if (glm::all(glm::lessThan(heights, Vec3(kWaterLevel)))) continue;
        const bool quay = region_ == Region::Harbour && glm::any(glm::lessThan(heights, Vec3(-1)));
        // The normal's height is the cosine of the slope: 0.6 is about 53 degrees and 0.86 about
        // 31.
        const bool steep = triangle[0].normal.y < For(region_, 0.6f, 0.86f, 0.66f, 0.6f);
        (steep || quay ? cliffs : ground).triangles.push_back(triangle);
    }
    if (tile_ && tile_->islandRadius > 0)
        ground += Lathe({{tile_->islandRadius - 1.4f, kKerbHeight}, {4, 0.5f}, {0, 0.5f}}, 24);
    for (size_t i = 0; i < ponds_.size(); ++i) {
        // Where two overlap, their texture and colour agree, so it does not matter which is seen.
        const Vec2 low = glm::max(ponds_[i].center - ponds_[i].halfSize - 12.0f, -kHalfTile);
        const Vec2 high = glm::min(ponds_[i].center + ponds_[i].halfSize + 12.0f, kHalfTile);
        water += Ground(high - low).At((low.x + high.x) / 2, kWaterLevel, (low.y + high.y) / 2);
    }

    // Broad patches of light and shade hide the texture's repeat; they fade out at the edges, where tiles meet.
    const Color shore = Rgb(For<Hex>(region_, 0xd8b070, 0xb8c890, 0xc4dcf0, 0xb0b0b0));
    const auto tint = [&](Vertex& vertex) {
        const Vec2 point = OnGround(vertex.position);
        // The patch is zero on the border, so the shade there is 0.96 on both sides of a seam.
        const float patch = (Swell(point, 21, seed_ + 2) - 0.5f) * glm::smoothstep(0.0f, 10.0f, ToEdge(point));
        vertex.color = vertex.position.y < -1 ? shore : Shaded(nextstop::kWhite, 0.96f + patch * 0.1f);
    };
    const auto strata = [](Vec3 point, Vec3 facing) {
        return Vec2(std::abs(facing.x) > std::abs(facing.z) ? point.z : point.x, -point.y) / 22.0f;
    };
    ground = ground.Smooth(For(region_, 14, 14, 22, 14)).Edited(tint);
    if (tile_) {
        // The 130 m tile takes exactly five repeats of 26 m, so the texture runs on into the next
        // tile.
        model.Add(part, ground.Mapped([](Vec3 point, Vec3) { return OnGround(point) / 26.0f; }), "Map/ground");
        model.Add(part, water.Tiled(26), "Map/bottom");
    } else {
        // Open country shares its one draw call with what stands on it.
        model.Add(part,
                  ground.Edited([&](Vertex& vertex) { vertex.color = vertex.color * Rgb(GroundColor(region_)); }));
        model.Add(part, water.Painted(WaterColor(region_)).Glowing());
        // Taking the cliffs out here leaves the last Add an empty shape, so they are not drawn
        // twice.
        if (!ponds_.empty()) model.Add(part, std::exchange(cliffs, {}).Painted(0x7f7890));
    }
    model.Add(part, cliffs.Mottled(0.05f).Mapped(strata), "Map/cliff");
}

}  // namespace bake
