#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/device/Screen.h"
#include "platform/scene/Event.h"

namespace nextstop::Ostrana {

/// An orientation to force on the device, and the ways it may then turn by itself.
struct ScreenOrientationConfig {
    static void Describe(Description<ScreenOrientationConfig>& d);
    /// Both landscapes become LandscapeLeft, and both portraits Portrait.
    static ScreenOrientation ClampScreenOrientationType(ScreenOrientation target);

    std::string tempName;
    /// Unknown leaves the device alone.
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    bool IsAvailableOrientation(ScreenOrientation targetOrientation) const;
    std::string ToString() const;
};

/// Turns its canvas with the screen: swaps the sides of the reference resolution, and shows the objects meant for
/// that orientation. It can also hold the device to an orientation while it is enabled.
class PromotCanvasOrientation : public Component {
public:
    static void Describe(Description<PromotCanvasOrientation>& d);

    /// LandscapeLeft or Portrait.
    static ScreenOrientation screenOrientation();
    static bool IsLandscape() { return screenOrientation() == ScreenOrientation::LandscapeLeft; }
    static ScreenOrientation deviceOrientation();

    bool showDebugLog = false;
    Event<> _canvasOrientationChangeEvent;
    std::vector<Ref<Object>> portraitStateItems, landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    /// Seconds of real time without checks, each time it is enabled.
    float detectCanvasOrientationDelay = 1;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    /// Applied when it is disabled, and when it is enabled.
    ScreenOrientationConfig oldScreenOrientation, targetScreenOrientation;

    CanvasScaler* rootCanvasScaler();
    /// By the reference resolution; the screen's when there is no scaler.
    ScreenOrientation canvasOrientation();

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(ScreenOrientation target);
    void SetScreenStateItems(ScreenOrientation state);
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Raise(); }
    void SetDeviceToScreenOrientation(const ScreenOrientationConfig& target);
    void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }

    void OnEnable() override;
    void OnDisable() override { ChangeDeviceBackToScreenOrientation(); }
    void OnFrame() override;

private:
    Routine ChangeCanvas(ScreenOrientation target);
    std::string Orientations(ScreenOrientation target);

    Ref<CanvasScaler> _rootCanvasScaler;
    Ref<Object> _rootParentItem;
};

}  // namespace nextstop::Ostrana
