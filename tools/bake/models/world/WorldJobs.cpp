/*
 * Registers the bake jobs for the world: models, drawn pictures and JSON templates for tiles,
 * regions and props. AddWorldJobs walks the tile designs, regions, props and prop kinds, and the
 * helpers add the jobs that belong to each. A job does its work later, inside a stored function,
 * so whatever that function refers to must live until then.
 */
#include "bake/models/world/WorldJobs.h"

#include <fstream>

#include "bake/art/Art.h"
#include "bake/models/world/Templates.h"
#include "bake/models/world/pictures/Surfaces.h"
#include "bake/models/world/tiles/Roadside.h"
#include "bake/models/world/tiles/Roadway.h"

namespace bake {
namespace {

constexpr const char* kCode = "models/world";

void AddTemplate(Bakery& bakery, const std::string& name, std::function<Json()> write) {
    // The template names the mesh recipe as well as this code's own. The stream is a temporary, so
    // the file is flushed and closed before the job returns.
    bakery.Add({"templates/" + name + ".json",
                {bakery.Recipe("mesh"), bakery.Recipe(kCode)},
                [write = std::move(write)](const Path& file) { std::ofstream(file) << write() << '\n'; }});
}

void AddTileJobs(Bakery& bakery, const TileDesign& tile) {
    // Model, picture and template share one name, by which the template finds the other two. The
    // jobs hold `tile` by reference, so the design must outlive them.
    const std::string name = "Tiles/" + tile.name;
    AddModel(bakery, name, kCode, [&tile] { return Roadway(tile); });
    AddDrawnArt(bakery, name, kCode, [&tile] { return RoadPlan(tile); });
    AddTemplate(bakery, name, [&tile] { return TileTemplate(tile); });
    // A tile without a stop fails the test at once and gets no bay versions.
    for (size_t bay = 0; tile.hasStop && bay < kBayNames.size(); ++bay)
        AddTemplate(bakery, name + kBayNames[bay], [&tile, bay] { return StopTileTemplate(tile, bay); });
    for (const Region region : kRegions) {
        const std::string dressing = "Dressings/" + NameOf(region) + "/" + tile.name;
        AddModel(bakery, dressing, kCode, [&tile, region] { return Landform(tile, region); });
        AddTemplate(bakery, dressing, [&tile, region] { return DressingTemplate(tile, region); });
    }
}

void AddRegionJobs(Bakery& bakery, Region region) {
    for (const Surface& surface : kSurfaces) {
        AddDrawnArt(bakery, "Maps/" + NameOf(region) + "/" + surface.name, "models/world/pictures",
                    [&surface, region] { return surface.draw(region); });
    }
    for (int variant = 0; variant < kFieldVariants; ++variant) {
        // The same path serves the mesh, its template and the entry in the "Field" skin.
        const std::string name = FieldPath(region, variant);
        AddModel(bakery, name, kCode, [region, variant] { return Field(region, variant); });
        AddTemplate(bakery, name, [name] { return Json{{"MeshRenderer", {{"mesh", name}}}}; });
    }
}

}  // namespace

void AddWorldJobs(Bakery& bakery) {
    for (const TileDesign& tile : TileDesigns()) AddTileJobs(bakery, tile);
    for (const Region region : kRegions) AddRegionJobs(bakery, region);
    for (const Prop& prop : Props()) {
        AddModel(bakery, prop.Path(), kCode, [&prop] { return PropModel(prop); });
        AddTemplate(bakery, prop.Path(), [&prop] { return PropTemplate(prop); });
    }
    // `kind` is a local string that ends with each turn of the loop, so the job captures a copy.
    for (const std::string kind : kPropKinds)
        AddTemplate(bakery, "Skin/" + kind, [kind] { return SkinTemplate(kind); });
    AddTemplate(bakery, "Skin/Field", [] { return SkinTemplate("Field"); });
    AddModel(bakery, "Scenery/Fittings", kCode, RoadFittings);
}

}  // namespace bake
