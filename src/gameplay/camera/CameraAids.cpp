/*
 * Provides three camera components that work independently of one another. One tweens the main
 * camera to a stored point, one sets up an orthographic view measured in design pixels, and one
 * passes a list of drawing distances to its camera. The design size is shared rather than kept in
 * a component, which lets the static ScreenSize read it without an instance.
 */
#include "gameplay/camera/CameraAids.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

struct DesignSize {
    Vec2 pixels;
};

}  // namespace

void ShowCarCameraInfo::Describe(Description<ShowCarCameraInfo>& d) {
    d.Field("targetPosition", &ShowCarCameraInfo::targetPosition)
        .Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::ReadTargetCamera() {
    // With no main camera, the stored position stays as it was.
    if (const Camera* camera = Camera::Main()) targetPosition = camera->transform().Position();
}

void ShowCarCameraInfo::OnEnable() {
    if (Camera* camera = Camera::Main()) Tweens::Move(camera->object(), targetPosition, 0.5f);
}

void OrthoCameraSetter::Describe(Description<OrthoCameraSetter>& d) {
    d.Field("targetWidth", &OrthoCameraSetter::targetWidth)
        .Field("targetHeight", &OrthoCameraSetter::targetHeight)
        .State("camera", &OrthoCameraSetter::camera)
        .ReadOnly("transform", &OrthoCameraSetter::object)
        .ReadOnly("screenSize", &OrthoCameraSetter::ScreenSize);
}

Vec2 OrthoCameraSetter::ScreenSize() {
    return State<DesignSize>().pixels;
}

void OrthoCameraSetter::OnFirstFrame() {
    // Has to be stored before ScreenSize is read for the position below.
    State<DesignSize>().pixels = {targetWidth, targetHeight};
    camera = object().Require<Camera>();
    camera->orthographic = true;
    camera->farClip = 10000;
    // The orthographic size is half the visible height, so 768 design pixels give 384. The visible
    // width follows from the camera's aspect ratio, not from targetWidth.
    camera->orthographicSize = targetHeight / 2;
    // Centring on half the design size, (512, 384) by default, puts the world origin in the lower
    // left corner.
    transform().SetPosition({ScreenSize() / 2.0f, -1500});
}

void CameraCullByDistanceWithLayer::Describe(Description<CameraCullByDistanceWithLayer>& d) {
    using Self = CameraCullByDistanceWithLayer;
    d.Field("layerName", &Self::layerName)
        .Field("cullDistance", &Self::cullDistance)
        .Method("ApplyConfugration", &Self::ApplyConfugration)
        .Method("DefaultData", &Self::DefaultData)
        .Method("FreashData", &Self::FreashData);
}

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    object().Require<Camera>().layerCullDistances = cullDistance;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    // Also brings the list back to one entry for each layer, whereas FreashData keeps its length.
    cullDistance.assign(kLayerCount, object().Require<Camera>().farClip);
}

void CameraCullByDistanceWithLayer::FreashData() {
    // Negative distances count as unset too: with a far clip of 1000, {0, 50, -1} becomes {1000,
    // 50, 1000}.
    const auto isUnset = [](float distance) { return distance <= 0; };
    std::ranges::replace_if(cullDistance, isUnset, object().Require<Camera>().farClip);
}

}  // namespace nextstop
