/*
 * Turns a camera's settings and pose into pixel rectangles, projections and views, and converts
 * points between world and screen. The projection takes its aspect from the pixel rectangle, and
 * both conversions use that same pair, so a change to either shifts drawing and picking together.
 * Enabling and disabling maintain the stage's camera list, which stays in the order of enabling.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/Application.h"
#include "platform/render/Stage.h"

namespace nextstop {

void Camera::Describe(Description<Camera>& d) {
    d.Field("fieldOfView", &Camera::fieldOfView)
        .Field("minAspect", &Camera::minAspect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("background", &Camera::background)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld);
}

// With several tagged cameras the one enabled first wins, as the list is in that order.
Camera* Camera::Main() {
    for (Camera* camera : State<Stage>().cameras) {
        if (camera->object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    const ScreenShape& shape = State<ScreenShape>();
    const Options& options = Application::Current().GetOptions();
    const Vec2 screen = shape.size ? shape.size() : Vec2(options.width, options.height);
    const Vec2 corner{viewport.x, viewport.y}, size{viewport.z, viewport.w};
    // At least one pixel each way, so that the aspect never divides by zero. On 1280 by 720 a
    // viewport of {0.5, 0, 0.5, 1} starts at (640, 0) and measures 640 by 720.
    return Rect::At(glm::round(corner * screen), glm::max(glm::round(size * screen), 1.0f));
}

Mat4 Camera::Projection() const {
    const Vec2 size = PixelRect().Size();
    const float aspect = size.x / size.y;
    if (!orthographic) {
        // At 60 degrees and a minAspect of 16:9, a 4:3 picture raises tan(30) = 0.577 by 1.333 to
        // 0.770, about 75 degrees high, and so keeps the width of a 16:9 one.
        const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(minAspect / aspect, 1.0f);
        return glm::perspective(2 * std::atan(halfHeight), aspect, nearClip, farClip);
    }
    const Vec2 half{orthographicSize * aspect, orthographicSize};
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View Camera::GetView() const {
    const Vec3 eye = transform().Position();
    const Quat rotation = transform().Rotation();
    const Mat4 projection = Projection();
    const Mat4 worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
    View view{eye, rotation, projection, worldToClip, Frustum(worldToClip), cullingMask};
    // Surplus entries are dropped, and layers without an entry keep the view's own default.
    std::copy_n(layerCullDistances.begin(), std::min(layerCullDistances.size(), view.reach.size()), view.reach.begin());
    return view;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = transform().DirectionToLocal(point - transform().Position());
    const Vec4 clip = Projection() * Vec4(local, 1);
    const Rect pixels = PixelRect();
    // A point in the camera's own plane has w = 0 and lands on the centre instead of dividing by
    // zero. One behind the camera still gets a pixel position, so callers must look at the sign of
    // z.
    return {pixels.Center() + (clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w) * pixels.Size() * 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Mat4 projection = Projection();
    const Rect pixels = PixelRect();
    // Undoes the projection's scale. With 60 degrees on a full 720 pixel height, y = 720 becomes 1
    // and then 0.577, the offset at distance 1; a perspective camera multiplies it by z, an
    // orthographic one has the same offset at every distance.
    const Vec2 atUnitDistance =
        (Vec2(point) - pixels.Center()) * 2.0f / pixels.Size() / Vec2(projection[0][0], projection[1][1]);
    return transform().Position() +
           transform().DirectionToWorld({atUnitDistance * (orthographic ? 1 : point.z), point.z});
}

Camera::Sightline Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

void Camera::OnEnable() {
    State<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(State<Stage>().cameras, this);
}

}  // namespace nextstop
