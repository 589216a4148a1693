/*
 * Fits each root canvas to the screen, so that what is under it is laid out in design units while
 * its world units stay pixels. The scale comes from an enabled CanvasScaler on the same object, or
 * is 1 without one.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Canvases.h"
#include "platform/device/Screen.h"

namespace nextstop {

void Canvas::Describe(Description<Canvas>& d) {
    d.Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worksWhilePaused", &Canvas::worksWhilePaused)
        .ReadOnly("scaleFactor", &Canvas::ScaleFactor);
}

bool Canvas::IsRoot() const {
    return !object().Parent() || !object().Parent()->GetInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    // A nested canvas takes the factor of the root, and a scaler of its own counts for nothing.
    if (!IsRoot()) return object().Parent()->GetInParents<Canvas>()->ScaleFactor();
    const auto* scaler = object().Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    const Object* parent = object().Parent();
    // Dividing by the parent's world scale cancels it, so that one unit here is `scale` pixels
    // wherever the canvas hangs. The lower bound keeps a parent scaled to 0 from causing a
    // division by zero.
    transform().SetLocalScale(scale / (parent ? glm::max(parent->transform().WorldScale(), 1e-6f) : Vec3(1)));
    transform().SetSize(screen / scale);
    // The pose places the pivot: at (0.5, 0.5) on 1920 x 1080 it goes to (960, 540), which leaves
    // the lower left corner at the origin.
    transform().SetPose(Vec3(screen * transform().GetAnchors().pivot, 0), Quat());
}

void Canvas::OnEnable() {
    State<Canvases>().Add(*this);
    FitToScreen();
}

void CanvasScaler::Describe(Description<CanvasScaler>& d) {
    d.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("mode", &CanvasScaler::mode)
        .Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    const Vec2 ratio = screen / glm::max(referenceResolution, 1.0f);
    // On 2400 x 1080 with a reference of 1280 x 720 the ratios are 1.875 and 1.5; the smaller,
    // 1.5, makes the canvas 1600 x 720 units.
    if (mode == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace nextstop
