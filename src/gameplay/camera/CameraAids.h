#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace nextstop {

class Camera;

/// Glides the main camera to a stored place whenever its object is switched on.
class ShowCarCameraInfo : public Component {
public:
    static void Describe(Description<ShowCarCameraInfo>& d);

    Vec3 targetPosition;

    /// For authoring: stores where the main camera is now.
    void ReadTargetCamera();

    void OnEnable() override;
};

/// Sets up the camera on its object so that world units are design pixels from the lower left.
class OrthoCameraSetter : public Component {
public:
    static void Describe(Description<OrthoCameraSetter>& d);
    /// The design size of the one that started last.
    static Vec2 ScreenSize();

    float targetWidth = 1024;
    float targetHeight = 768;
    Ref<Camera> camera;

    void OnFirstFrame() override;
};

/// Gives the camera on its object a drawing distance for each layer.
class CameraCullByDistanceWithLayer : public Component {
public:
    static void Describe(Description<CameraCullByDistanceWithLayer>& d);

    std::vector<std::string> layerName = std::vector<std::string>(kLayerCount);  ///< Labels, for authoring.
    std::vector<float> cullDistance = std::vector<float>(kLayerCount);           ///< m; 0 is the far clip plane.

    void ApplyConfugration();
    /// For authoring: every distance becomes the far clip plane.
    void DefaultData();
    /// For authoring: every distance that is not set becomes the far clip plane.
    void FreashData();

    void OnFirstFrame() override { ApplyConfugration(); }
};

}  // namespace nextstop
