#pragma once

#include "platform/render/Light.h"

namespace nextstop {

/// One map's dressing of a tile. It is read only when it is shown, so a level never pays for the other three.
class Dressing : public Component {
public:
    static void Describe(Description<Dressing>& d);

    /// The path of a template with a SkinGroup.
    std::string layout;

    void OnFirstFrame() override;
};

/// Fills the empty cells around the road with the map's open country, out to where the haze is complete.
class Surroundings : public Component {
public:
    static void Describe(Description<Surroundings>& d);

    /// Cells.
    int reach = 2;

    void OnFirstFrame() override;
};

struct MapWeather {
    static void Describe(Description<MapWeather>& d);

    /// An inactive object with a Sky.
    Ref<Object> sky;
    Color sunColor = kWhite;
    Vec3 sunAngles{50, 30, 0};
};

/// Puts up the chosen map's sky, and colours and turns the sun to match.
class Daylight : public Component {
public:
    static void Describe(Description<Daylight>& d);

    Ref<Light> sun;
    /// By the map's skin index.
    std::vector<MapWeather> weathers;

    void OnFirstFrame() override;
};

}  // namespace nextstop
