/*
 * Writes the JSON object templates that tie the baked meshes to colliders, traffic lanes, markers
 * and regional skins. Small helpers turn positions and routes into JSON nodes, and the public
 * functions assemble these into one template for a tile, a stop tile, a dressing, a prop or a
 * skin. Templates refer to each other and to meshes by path, so the names built here must match
 * those that WorldJobs.cpp registers. Routes are sampled first, then thinned where straight lines
 * suffice.
 */
#include "bake/models/world/Templates.h"

#include "bake/models/world/tiles/Roadside.h"

namespace bake {
namespace {

/// Metres. The haze is all but complete there.
constexpr int kPropReach = 185;

// Works in double, so that the text stays short: 0.9f is really 0.89999998, but comes out as 0.9.
double Rounded(float number) {
    return std::round(number * 100.0) / 100;
}

Json ToJson(Vec3 vector) {
    return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)};
}

// An angle of 0 is left out. The object is taken by value, so the caller's own stays unchanged.
Json Posed(Json object, Vec3 position, float yaw = 0) {
    object["position"] = ToJson(position);
    if (yaw != 0) object["angles"] = ToJson({0, yaw, 0});
    return object;
}

Json Nested(const std::string& path, Vec3 position, float yaw = 0) {
    return Posed({{"template", path}}, position, yaw);
}

/// Places about `spacing` apart, from one end of the route to the other.
std::vector<Station> Samples(const Route& route, float spacing) {
    std::vector<Station> samples;
    // Rounding up keeps the steps no longer than `spacing` and puts the last sample on the route's
    // end: 10 m at a spacing of 4 gives 3 steps of 3.33 m, so 4 samples. The route must have a
    // length above 0, or the division by `count` fails.
    const int count = static_cast<int>(std::ceil(route.Length() / spacing));
    for (int i = 0; i <= count; ++i) samples.push_back(route.At(route.Length() * i / count));
    return samples;
}

/// The samples that it takes to follow the route: a straight run keeps only one in `longestRun`.
Line Corners(const Route& route, float spacing, size_t longestRun) {
    const std::vector<Station> samples = Samples(route, spacing);
    Line corners;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The order of the tests guards the neighbours: index 0 fails the first, so i - 1 exists,
        // and the last sample fails the second, so both ends are kept. With a spacing of 5 and a
        // run of 6, a straight 60 m keeps samples 0, 6 and 12.
        const bool inLine =
            i % longestRun != 0 && i + 1 < samples.size() &&
            glm::distance(samples[i].position, (samples[i - 1].position + samples[i + 1].position) / 2.0f) < 0.01f;
        if (!inLine) corners.push_back(samples[i].position);
    }
    return corners;
}

Json DrivingLine(const Route& lane) {
    Json points;
    for (const Station& station : Samples(lane, 4)) points.push_back(ToJson(station.position));
    return {{"points", points}};
}

Json TrafficLane(const std::string& name, const Route& lane) {
    Json points;
    const Line corners = Corners(lane, 5, 6);
    for (size_t i = 0; i < corners.size(); ++i) {
        Json point{{"enabled", false}};
        // Points are named by their index, so "../1" leads from point 0 to its sibling. The last
        // point has no "next", which ends the lane.
        if (i + 1 < corners.size()) point["next"] = "../" + std::to_string(i + 1);
        points.push_back(Posed({{"name", std::to_string(i)}, {"RoadPoint", point}}, corners[i]));
    }
    return {{"name", name}, {"children", points}};
}

Json CrashZone(Vec3 center, Vec3 size, float yaw = 0) {
    return Posed({{"name", "CrashZone"},
                  {"BoxCollider", {{"isTrigger", true}, {"size", ToJson(size)}}},
                  {"OutSideTriger", Json::object()}},
                 center, yaw);
}

/// Keeps the chase camera out of a building.
Json CameraStop(Vec3 center, Vec3 size) {
    return Posed({{"name", "CameraStop"}, {"layer", "Wall"}, {"BoxCollider", {{"size", ToJson(size)}}}}, center);
}

Json CrashZones(const TileDesign& tile) {
    Json zones;
    for (const Route& barrier : tile.Barriers()) {
        const Line corners = Corners(barrier, 8, 100);
        for (size_t i = 1; i < corners.size(); ++i) {
            // Each pair of corners gets one box, centred between them. Its long side is Z, hence
            // the yaw from atan2(x, z): a run of equal x and z gives 45 degrees.
            const Vec3 along = corners[i] - corners[i - 1];
            zones.push_back(CrashZone(corners[i] - along / 2.0f, {0.7f, 10, glm::length(along)},
                                      glm::degrees(std::atan2(along.x, along.z))));
        }
    }
    for (const Pond& pond : tile.ponds) {
        // The zone reaches 5 m past the pond on each side. It is 10 high with its centre 4.4 below
        // the water level, so its top is 0.6 above the water.
        const Vec2 size = pond.halfSize * 2.0f + 10.0f;
        zones.push_back(CrashZone({pond.center.x, kWaterLevel - 4.4f, pond.center.y}, {size.x, 10, size.y}));
    }
    if (tile.role != TileRole::Road) zones.push_back(CrashZone({0, 3, kPortalZ - 6}, {20, 6, 2}));
    return {{"name", "CrashZones"}, {"children", zones}};
}

void AddMarkers(Json& children, const TileDesign& tile) {
    if (tile.role == TileRole::End) {
        // The last tile gets the finish and no guide points. The name replaces the template's own.
        children.push_back(Nested("Markers/Finish", {0, 0, 20}, 180));
        children.back()["name"] = "FinalPointLoad";
        return;
    }
    if (tile.role == TileRole::Start) children.push_back(Nested("Markers/Spawn", {kHalfRoad / 2, 0, -5}));
    for (const float share : {0.2f, 0.5f, 0.8f}) {
        // The point at 0.8 is placed on each tile that gets here, the one at 0.5 only on a turn,
        // and the one at 0.2 only on a plain road tile. A start tile without a turn thus has just
        // the last.
        const bool wanted = share > 0.5f || (share == 0.5f ? tile.Turns() : tile.role == TileRole::Road);
        const Station station = tile.centre.At(tile.centre.Length() * share);
        if (wanted) children.push_back(Nested("Markers/GuidePoint", station.position, station.yaw));
    }
}

Json Budget(Difficulty difficulty) {
    return {{"easy", difficulty == Difficulty::Easy},
            {"medium", difficulty == Difficulty::Medium},
            {"hard", difficulty == Difficulty::Hard}};
}

}  // namespace

Json TileTemplate(const TileDesign& tile) {
    const std::string model = "Tiles/" + tile.name;
    Json json{{"Map", Budget(tile.difficulty)},
              {"MeshRenderer", {{"mesh", model + "#Road"}, {"farDistance", 110}}},
              {"MeshCollider", {{"mesh", model + "#Solid"}}},
              {"MiniMapKuai", {{"mapSprite", model}, {"size", {2 * kHalfTile, 2 * kHalfTile}}}},
              {"DrivingLine", DrivingLine(tile.lane)}};
    // An ordered_json object keeps its members in a vector, so adding a key to `json` can move
    // them and leave this reference dangling. Finish with `children` before adding
    // "DrivingLine#back" below.
    Json& children = json["children"];
    for (const Region region : kRegions) {
        // The child's name is the region's index, so reordering the enum renames these nodes.
        children.push_back({{"name", std::to_string(static_cast<int>(region))},
                            {"Dressing", {{"layout", "Dressings/" + NameOf(region) + "/" + tile.name}}}});
    }
    children.push_back(CrashZones(tile));
    children.push_back(TrafficLane(tile.role == TileRole::End ? "TrafficSource" : "TrafficLane", tile.oncoming));
    for (const Placement& object : tile.furnish(tile).objects)
        children.push_back(Nested(object.name, object.position, object.yaw));
    if (tile.role != TileRole::Road) children.push_back(CameraStop({0, 10, kPortalZ - 8}, {60, 10, 17}));
    AddMarkers(children, tile);
    // A left turn is the same tile, entered from its other end.
    if (tile.Turns()) {
        // Driven from the other end, the two lanes swap roles: the player's lane carries the
        // traffic and the oncoming one becomes the driving line.
        children.push_back(TrafficLane("TrafficLaneBack", tile.lane));
        json["DrivingLine#back"] = DrivingLine(tile.oncoming);
        json["Map"]["is90"] = true;
    }
    return json;
}

Json StopTileTemplate(const TileDesign& tile, size_t bay) {
    Json variants;
    // Both places start inactive and are listed as stop points. They lie 4 m before and 8 m after
    // the point kHalfTile along the first kerb.
    for (const auto& [name, z] : {std::pair{"Early", -4.0f}, {"Late", 8.0f}}) {
        variants.push_back(Nested(std::string("Stops/") + kBayNames[bay], tile.kerbs[0].At(kHalfTile + z).position));
        variants.back().update({{"name", name}, {"active", false}});
    }
    const Json stop{
        {"name", "BusStop"}, {"RandomStopPosition", {{"stopPoints", {"./Early", "./Late"}}}}, {"children", variants}};
    // `bay` indexes kBayNames and is also cast to Difficulty, so both must run in the same order.
    // Json::array keeps the single stop in a list, since bare braces around one value can be read
    // as the value itself.
    return {{"template", "Tiles/" + tile.name},
            {"name", tile.name + kBayNames[bay]},
            {"Map", Budget(static_cast<Difficulty>(bay))},
            {"children", Json::array({stop})}};
}

Json DressingTemplate(const TileDesign& tile, Region region) {
    const std::string model = "Dressings/" + NameOf(region) + "/" + tile.name;
    const Json barriers{{"mesh", model + "#Barriers"}, {"farDistance", 20}, {"maxDistance", kPropReach}};
    Json children = Json::array({Json{{"name", "Barriers"}, {"MeshRenderer", barriers}}});
    for (const Placement& place : Placeholders(tile, region)) {
        children.push_back(
            Posed({{"name", place.name}, {"ItemSkin", {{"type", place.name}}}}, place.position, place.yaw));
        if (place.scale != 1) children.back()["scale"] = Rounded(place.scale);
    }
    return {{"SkinGroup", Json::object()}, {"MeshRenderer", {{"mesh", model + "#Land"}}}, {"children", children}};
}

Json PropTemplate(const Prop& prop) {
    const Json mesh{{"mesh", prop.Path()}};
    // A car takes its body from the shared template and only swaps the mesh of its "Model" child.
    // Returning here also leaves out the static flag and the draw distances, which suit props that
    // stay put.
    if (prop.kind == "Car") return {{"template", "Scenery/Car"}, {"/Model", {{"MeshRenderer", mesh}}}};

    Json json = Json::object();
    if (!prop.base.empty()) json["template"] = prop.base;
    json["MeshRenderer"] = mesh;
    json["MeshRenderer"].update({{"isStatic", true}, {"farDistance", 40}, {"maxDistance", kPropReach}});
    if (prop.kind == "House") {
        // The camera is kept out of the box around the house's far mesh.
        const Vec3 low = prop.far.Min(), high = prop.far.Max();
        json["children"].push_back(CameraStop((low + high) / 2.0f, high - low));
    }
    // The box is 3 high with its centre at 1.5, so it stands on the ground. A trunk of 0 means no
    // collider.
    if (prop.trunk > 0) json["BoxCollider"] = {{"center", {0, 1.5, 0}}, {"size", ToJson({prop.trunk, 3, prop.trunk})}};
    return json;
}

Json SkinTemplate(const std::string& kind) {
    Json sets;
    for (const Region region : kRegions) {
        Json models = Json::array();
        // Fields are listed by variant number, under the same FieldPath names that their jobs use.
        // Each region gets its own set, even when no model of this kind exists for it.
        if (kind == "Field") {
            for (int i = 0; i < kFieldVariants; ++i) models.push_back("template:" + FieldPath(region, i));
        }
        for (const Prop* prop : PropsOf(region, kind)) models.push_back("template:" + prop->Path());
        const float density = kind == "Verge" ? For(region, 0.9f, 0.7f, 0.75f, 0.7f) : 1;
        sets.push_back({{"skinName", NameOf(region)}, {"density", Rounded(density)}, {"skinList", models}});
    }
    return {{"ItemSkin", {{"enabled", false}, {"type", kind}, {"skinList", sets}}}};
}

}  // namespace bake
