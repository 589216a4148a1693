#pragma once

#include "platform/render/Light.h"
#include "platform/render/Sky.h"

namespace nextstop {

class Stage;

inline Vec3 ToVec3(Color color) {
    return {color.r, color.g, color.b};
}

/// The light of one frame.
struct Lighting {
    explicit Lighting(const Stage& stage);

    /// Without a sky the default ambient light holds, and there is no haze.
    bool hasSky = false;
    SkyLook sky;
    Vec3 towardsSun = kUp;
    Vec3 sunColor{0};
    /// The lamps that light anything.
    std::vector<const Light*> lamps;

    /// Haze at a distance is distance * x + y, within 0..1.
    Vec2 HazeRamp() const;
    /// The light on something that has no one direction, such as smoke.
    Color Average() const;
};

}  // namespace nextstop
