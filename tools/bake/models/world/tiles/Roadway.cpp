/*
 * Sweeps a tile's kerb routes into a drawn road and a collision shape, and strokes its two lanes
 * as a small SVG plan. Roadway builds the surface once and uses it for the near, far and solid
 * parts, so the three agree. Paint and small details go to the near part alone.
 */
#include "bake/models/world/tiles/Roadway.h"

#include "bake/art/Drawing.h"
#include "bake/models/world/tiles/Terrain.h"

namespace bake {
namespace {

constexpr float kKerbWidth = 0.35f;

Shape Surface(const TileDesign& tile) {
    const std::vector<Station>& right = tile.kerbs[0].Stations();
    const std::vector<Station> left = tile.kerbs[1].Reversed().Stations();
    Shape surface;
    // The left kerb has been reversed, so equal indices lie opposite each other and two
    // neighbouring pairs make one quad. This needs as many stations on the left as on the right.
    for (size_t i = 1; i < right.size(); ++i)
        surface.Add({left[i - 1].position}, {left[i].position}, {right[i].position}, {right[i - 1].position});
    return surface.Smooth().Tiled(13);
}

Shape Lines(const TileDesign& tile) {
    Shape lines;
    for (const Route& kerb : tile.kerbs) lines += kerb.Marking(-0.4f, 0.16f);
    for (const Vec2& stretch : tile.centreLines) lines += tile.centre.Part(stretch.x, stretch.y).Marking(0, 0.2f, 2.9f);
    return lines.Painted(0xf4f4ee);
}

}  // namespace

Model Roadway(const TileDesign& tile) {
    const Shape surface = Surface(tile);
    Shape pavement, kerbstones;
    for (const Route& kerb : tile.kerbs) {
        pavement += kerb.Sweep({{kKerbWidth, kKerbHeight}, {kPavementWidth, kKerbHeight}}, 130.0f / 30);
        kerbstones += kerb.Sweep({{0, 0}, {0.08f, kKerbHeight}}).Painted(0x9a9994) +
                      kerb.Sweep({{0.08f, kKerbHeight}, {kKerbWidth, kKerbHeight}}).Painted(0xe4e0d6) +
                      kerb.Sweep({{kPavementWidth, kKerbHeight}, {kPavementWidth + 0.3f, -0.45f}}).Painted(0xa9a59b);
    }
    // A design must have furnish set, since its default is null.
    const Furniture furniture = tile.furnish(tile);

    Model model;
    for (const std::string part : {"Road", "Road.far"}) {
        model.Add(part, surface, "Map/road").Add(part, pavement, "Map/two").Add(part, kerbstones + furniture.structure);
    }
    model.Add("Road", furniture.detail).Add("Road", Lines(tile) + furniture.paint, "Marking");

    Shape solid = surface + pavement + kerbstones + furniture.solid + Terrain(tile, Region::Town).NearRoad();
    // Each barrier is a sheet from 1 m below its line to 3 m above it.
    for (const Route& barrier : tile.Barriers()) solid += barrier.Sweep({{0, -1}, {0, 3}});
    // Only the positions are kept; the rest is made the same at every vertex.
    return model.Add("Solid", solid.Edited([](Vertex& vertex) {
        vertex = {vertex.position, nextstop::kUp, {}, {0, 0}};
    }));
}

std::string RoadPlan(const TileDesign& tile) {
    Drawing plan({128, 128});
    plan.View(Rect::At(Vec2(-kHalfTile), Vec2(2 * kHalfTile)), Rect::At({0, 0}, {128, 128}));
    for (const Route& lane : {tile.lane, tile.oncoming}) {
        Outline line;
        for (const Station& station : lane.Stations()) line.push_back(OnGround(station.position));
        plan.Stroke(line, 11, 0xffffff);
    }
    return plan.Svg();
}

}  // namespace bake
