#pragma once

#include "bake/models/world/props/Pieces.h"

namespace bake {

/// The kinds of placeholder, each a template under Skin/. A prop's front is +Z, and it stays within the plot that
/// tiles/Roadside.cpp gives its kind.
inline constexpr std::array kPropKinds{
    "Lamp",      // at the back of the pavement
    "Verge",     // between the pavement and the barrier, where a bus can hit it
    "House",     // faces the road; up to 13 by 11 m
    "Tower",     // further back; up to 15 m across
    "Tree",      // on level ground
    "Wood",      // the same trees on a slope, where a flat shadow would show
    "Clutter",   // small things behind the barrier
    "Boat",      // up to 26 m long
    "Quay",      // on a bank, facing the water
    "Monument",  // on a roundabout
    "Car",
};

/// One model of a map's roadside set.
struct Prop : Versions {
    Region region;
    std::string kind;
    std::string name;
    /// The radius of the soft shadow under it.
    float shadow = 0;
    /// How thick it is where a bus would hit it; 0 for what no bus reaches, or drives through.
    float trunk = 0;
    /// A template that it starts from, for a prop with lights.
    std::string base;

    std::string Path() const { return "Props/" + NameOf(region) + "/" + name; }
};

/// Collects one map's props.
class PropSet {
public:
    PropSet(Region region, std::vector<Prop>& props) : region_(region), props_(props) {}

    /// The result is good until the next call.
    Prop& Add(const std::string& kind, const std::string& name, const Versions& model, float shadow = 0,
              float trunk = 0);

private:
    Region region_;
    std::vector<Prop>& props_;
};

void AddTownProps(PropSet set);
void AddDesertProps(PropSet set);
void AddSnowProps(PropSet set);
void AddHarbourProps(PropSet set);

const std::vector<Prop>& Props();
std::vector<const Prop*> PropsOf(Region region, const std::string& kind);
Model PropModel(const Prop& prop);
/// The parts of the templates under Scenery/.
Model RoadFittings();

// What several maps have, each in its own colours.
Versions Broadleaf(float height, Hex dark, Hex light, uint32_t seed);
Versions Conifer(float height, Hex dark, Hex light, Hex tips);
Versions Rocks(float size, Hex dark, Hex light, uint32_t seed);
/// Its arm reaches 2 m along +Z, 7 m up.
Versions StreetLamp(Hex color);
Versions Bench(Hex color);
Versions SailingBoat(Hex hull, Hex sail);
Versions Jetty();
/// A saloon, a pick-up and a van.
void AddCars(PropSet& set, const std::array<Hex, 3>& colors);

}  // namespace bake
