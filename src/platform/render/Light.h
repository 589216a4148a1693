#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

enum class LightType { Directional, Point, Spot };
BOOST_DESCRIBE_ENUM(LightType, Directional, Point, Spot)

/// Shines along its object's +Z. The brightest directional one is the sun. Lamps light vertices only, so a Flare shows
/// the lamp itself and a LightProjector its pool on the road.
class Light : public Component {
public:
    static void Describe(Description<Light>& d);

    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1;
    /// Metres. With 0 a lamp lights nothing, and only drives what follows it.
    float range = 10;
    /// Degrees across a spot's whole cone.
    float spotAngle = 60;

    /// Colour times intensity; black while it is off.
    Vec3 Output() const { return IsRunning() ? Vec3(color.r, color.g, color.b) * intensity : Vec3(0); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nextstop
