/*
 * Keeps running renderers in the stage's list of drawables and answers whether a camera sees them.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Stage.h"

namespace nextstop {

void Renderer::Describe(Description<Renderer>& d) {
    d.Field("maxDistance", &Renderer::maxDistance).ReadOnly("isVisible", &Renderer::IsVisible);
}

bool Renderer::IsVisible() const {
    // Builds a camera's whole view for each camera tried, up to the first that sees it, so
    // frequent calls add up.
    const auto sees = [&](const Camera* camera) { return camera->GetView().Sees(*this); };
    return IsRunning() && std::ranges::any_of(State<Stage>().cameras, sees);
}

void Renderer::OnEnable() {
    State<Stage>().drawables.push_back(this);
}

void Renderer::OnFirstFrame() {
    // Looked up once, so a listener added to the object later does not start the watch.
    if (object().Get<VisibilityListener>()) State<Stage>().Watch(*this);
}

void Renderer::OnDisable() {
    std::erase(State<Stage>().drawables, this);
}

}  // namespace nextstop
