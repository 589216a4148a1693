#include "platform/render/draw/Lighting.h"

#include "platform/render/Stage.h"

namespace nextstop {
namespace {

/// A white sun of intensity 1 and the default ambient light together show a colour as it was painted.
constexpr float kSunShare = 0.38f;

}  // namespace

Lighting::Lighting(const Stage& stage) : hasSky(!stage.skies.empty()) {
    if (hasSky) sky = stage.skies.back()->look;
    for (const Light* light : stage.lights) {
        if (light->type != LightType::Directional) {
            if (light->range > 0 && light->intensity > 0) lamps.push_back(light);
        } else if (const Vec3 color = light->Output() * kSunShare; glm::length(color) > glm::length(sunColor)) {
            sunColor = color;
            towardsSun = -light->transform().Forward();
        }
    }
}

Vec2 Lighting::HazeRamp() const {
    if (!hasSky || sky.hazeEnd <= sky.hazeStart) return {0, 0};
    return Vec2(1, -sky.hazeStart) / (sky.hazeEnd - sky.hazeStart);
}

Color Lighting::Average() const {
    const Vec3 light = glm::min(ToVec3(sky.ambient) + sunColor * 0.7f, 1.0f);
    return {light.r, light.g, light.b, 1};
}

}  // namespace nextstop
