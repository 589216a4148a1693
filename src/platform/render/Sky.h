#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

enum class Skyline { None, Hills, Mesas, Peaks, Roofs };
BOOST_DESCRIBE_ENUM(Skyline, None, Hills, Mesas, Peaks, Roofs)

struct SkyLook {
    Color zenith{0.22f, 0.55f, 0.95f, 1};
    /// Also the colour of the haze.
    Color horizon{0.8f, 0.91f, 0.98f, 1};
    /// The light in the shade, on what faces up and on what faces down.
    Color ambient{0.7f, 0.73f, 0.79f, 1};
    Color bounce{0.7f, 0.68f, 0.65f, 1};
    /// Metres. Keep the end within the camera's far clip plane, so that nothing is seen to appear.
    float hazeStart = 60;
    float hazeEnd = 300;
    int clouds = 18;
    Color cloudColor = kWhite;
    Skyline skyline = Skyline::Hills;
    Color skylineColor{0.42f, 0.66f, 0.6f, 1};
    /// Degrees above the horizon.
    float skylineHeight = 6;

    bool operator==(const SkyLook&) const = default;
};

/// The scene's backdrop, ambient light and haze. The one enabled last counts.
class Sky : public Component {
public:
    static void Describe(Description<Sky>& d);

    SkyLook look;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nextstop
