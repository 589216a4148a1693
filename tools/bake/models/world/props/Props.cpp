/*
 * Collects the props of all four regions in one list, built on first use, and turns single entries
 * into models for export. Each region's function fills the list through a PropSet, which checks
 * names and adds the slope variant of trees.
 */
#include "bake/models/world/props/Props.h"

#include <stdexcept>

namespace bake {

Prop& PropSet::Add(const std::string& kind, const std::string& name, const Versions& model, float shadow, float trunk) {
    if (std::ranges::any_of(props_, [&](const Prop& prop) { return prop.region == region_ && prop.name == name; }))
        throw std::invalid_argument(NameOf(region_) + " has two props named " + name);
    // This goes in before the tree, so the reference returned below is the tree's; settings made
    // through it do not reach the copy. The call does not repeat itself, as the kind is now
    // another.
    if (kind == "Tree") Add("Wood", name + "OnSlope", model);
    return props_.emplace_back(Prop{model, region_, kind, name, shadow, trunk, {}});
}

const std::vector<Prop>& Props() {
    // Built once and not changed after, so the pointers that PropsOf hands out stay valid until
    // the program ends.
    static const std::vector<Prop> props = [] {
        std::vector<Prop> all;
        AddTownProps({Region::Town, all});
        AddDesertProps({Region::Desert, all});
        AddSnowProps({Region::Snow, all});
        AddHarbourProps({Region::Harbour, all});
        return all;
    }();
    return props;
}

std::vector<const Prop*> PropsOf(Region region, const std::string& kind) {
    std::vector<const Prop*> found;
    for (const Prop& prop : Props()) {
        if (prop.region == region && prop.kind == kind) found.push_back(&prop);
    }
    return found;
}

Model PropModel(const Prop& prop) {
    Model model;
    model.Add("Prop", prop.near).Add("Prop.far", prop.far);
    // Lifted 6 cm, or it would flicker against the ground.
    if (prop.shadow > 0) model.Add("Prop", ShadowPatch(prop.shadow, 0.3f, 6).At(0, 0.06f, 0), "Shadow");
    return model;
}

Model RoadFittings() {
    const Shape cone = Block({0.55f, 0.06f, 0.55f}).Painted(0x33363f) +
                       Lathe({{0.22f, 0.06f}, {0.16f, 0.35f}}, 6).Painted(0xff6a13) +
                       Lathe({{0.16f, 0.35f}, {0.11f, 0.58f}}, 6).Painted(0xffffff) +
                       Lathe({{0.11f, 0.58f}, {0, 0.9f}}, 6).Painted(0xff6a13);
    const Shape stand =
        (Post(0.07f, 1.6f).At(0.9f, 0, 0).Mirrored() + Block({2.6f, 1.6f, 0.14f}).At(0, 1.6f, 0)).Painted(0x23262e);
    const Shape arrow = Extrude(
        {{-1.1f, 0}, {-0.3f, 0.6f}, {-0.3f, 0.22f}, {1.05f, 0.22f}, {1.05f, -0.22f}, {-0.3f, -0.22f}, {-0.3f, -0.6f}},
        0.2f);
    const Shape star = Lathe({{0, -0.9f}, {0.7f, 0}, {0, 0.9f}}, 4).Flat();
    return Model()
        .Add("Cone", cone.Glowing(0.3f))
        .Add("ArrowBoard", stand)
        .Add("Arrow", arrow.Painted(0xffc629).At(0, 2.4f, 0), "Unlit")
        .Add("Beacon", Post(0.05f, 0.5f).Painted(0x23262e) + Sphere(0.2f, 6).Painted(0xffa81f).Glowing().At(0, 0.6f, 0))
        .Add("Neon",
             Box({7, 0.22f, 0.22f}).Repeated(2, {0, 1.3f, 0}) +
                 star.Scaled(0.55f).At(-2.4f, 0.65f, 0).Repeated(5, {1.2f, 0, 0}),
             "Map/Neon");
}

}  // namespace bake
