/*
 * Turns and scales an object from pointer input, and switches mesh renderers on and off.
 */
#include "devtools/compositor/Viewing.h"

#include "platform/device/Host.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"

namespace nextstop {
namespace {

constexpr float kZoomPerLine = 0.99f;
constexpr float kLinesPerNotch = 3;
constexpr int kLeastShaderLevel = 40;

}  // namespace

void CameraRotation::Describe(Description<CameraRotation>& d) {
    using Self = CameraRotation;
    d.Field("X", &Self::X)
        .Field("Y", &Self::Y)
        .Field("Speed", &Self::Speed)
        .Field("MaxY", &Self::MaxY)
        .Field("MinY", &Self::MinY);
}

void CameraRotation::OnFrame() {
    const bool overGui = IsOverGui(Input::PointerPosition());
    // The press decides who owns the drag until the next press, so a slider dragged off its window
    // does not start turning the model.
    if (Input::PointerPressed()) guiHasDrag_ = overGui;
    if (!guiHasDrag_ && !Input::Touches().empty()) {
        const Vec2 turn = Input::Touches().front().delta * Speed;
        // Yaw wraps while pitch stops at its limits: at Speed 0.2, a drag of 50 pixels adds 10
        // degrees, taking X from 355 to 5.
        X = Repeat(X + turn.x, 360);
        Y = Clamp(Y - turn.y, MinY, MaxY);
    }
    // One notch scales by 0.99 cubed, about 0.97, and the opposite notch undoes it exactly but for
    // rounding.
    if (!overGui)
        transform().SetLocalScale(transform().LocalScale() * std::pow(kZoomPerLine, Input::Wheel().y * kLinesPerNotch));
    Turn();
}

void Wireframe::OnFirstFrame() {
    if (Host::ShaderLevel() < kLeastShaderLevel) object().SetActive(false);
}

void Wireframe::OnGui(Gui& gui) {
    const Vec2 size(180, 56);
    gui.Box(Rect::At({10, gui.Size().y - 10 - size.y}, size), [&] {
        // The renderer on this object stands for the whole group: its state is shown, and a change
        // is applied to all of them.
        bool shown = object().Require<MeshRenderer>().IsEnabled();
        if (!gui.Toggle("Wireframe", shown)) return;
        for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
    });
}

}  // namespace nextstop
