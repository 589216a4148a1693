#pragma once

#include "platform/math/Rect.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// The size in pixels of the screen that cameras share out. The device answers it, so that drawing needs no window.
struct ScreenShape {
    std::function<Vec2()> size;
};

enum class Background { Sky, Color, Keep };
BOOST_DESCRIBE_ENUM(Background, Sky, Color, Keep)

/// Draws the world as seen along its object's +Z. Screen points are pixels from the lower left.
class Camera : public Component {
public:
    struct Sightline {
        Vec3 origin;
        Vec3 direction;
    };

    static void Describe(Description<Camera>& d);
    /// The running camera on an object tagged "MainCamera", or null.
    static Camera* Main();

    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 60;
    /// Width over height. A narrower picture than this grows upwards and downwards instead of losing its sides.
    float minAspect = 0;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 400;
    /// Cameras draw in rising order.
    float depth = 0;
    /// Left, bottom, width and height, as fractions of the screen.
    Vec4 viewport{0, 0, 1, 1};
    LayerMask cullingMask;
    /// By layer number; 0, or no entry, means the far clip plane.
    std::vector<float> layerCullDistances;
    /// Sky shows `backgroundColor` in a scene that has none. Keep draws over the earlier cameras' picture.
    Background background = Background::Sky;
    Color backgroundColor{0.1f, 0.13f, 0.2f, 1};

    Rect PixelRect() const;
    View GetView() const;
    /// z is the distance in front of the camera, in both directions of the conversion.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// From the near clip plane through a screen point.
    Sightline ScreenToRay(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 Projection() const;
};

}  // namespace nextstop
