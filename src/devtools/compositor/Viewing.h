#pragma once

#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

// Ways to look at a model.
namespace nextstop {

/// Turns its object at a drag and scales it at the wheel, so that a camera under it orbits and zooms.
class CameraRotation : public Component {
public:
    static void Describe(Description<CameraRotation>& d);

    float X = 0, Y = 0;  ///< yaw and pitch, in degrees
    float Speed = 0.2f;  ///< degrees for a pixel
    float MaxY = 60, MinY = -10;

    void OnFirstFrame() override { Turn(); }
    void OnFrame() override;

private:
    void Turn() { transform().SetAngles({Y, X, 0}); }

    /// The drag began on the GUI, and is a slider's or a window's.
    bool guiHasDrag_ = false;
};

/// A switch in the corner for the mesh renderers on and under its object.
class Wireframe : public Component, public GuiClient {
public:
    static void Describe(Description<Wireframe>&) {}

    void OnCreate() override { ShowGui(*this); }
    void OnFirstFrame() override;
    void OnGui(Gui& gui) override;
};

}  // namespace nextstop
