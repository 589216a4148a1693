/*
 * Tells listeners which watched renderers came into or went out of sight at each layout, and hands
 * the stage to a painter when the world is drawn. Visibility is judged against views taken afresh
 * from the listed cameras, so with no camera every watched renderer counts as out of sight.
 */
#include "platform/render/Stage.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/draw/WorldPainter.h"

namespace nextstop {

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::Watch(Renderer& renderer) {
    watched_.push_back({renderer});
}

void Stage::Run(Phase phase) {
    if (phase == Phase::Layout) ReportVisibility();
    if (phase == Phase::DrawWorld && !cameras.empty()) {
        if (!painter_) painter_ = std::make_unique<WorldPainter>();
        painter_->Paint(*this);
    }
}

void Stage::ReportVisibility() {
    std::erase_if(watched_, [](const Watched& watched) { return !watched.renderer; });
    if (watched_.empty()) return;
    std::vector<View> views;
    for (const Camera* camera : cameras) views.push_back(camera->GetView());

    for (Watched& watched : watched_) {
        const Renderer* renderer = watched.renderer;
        // Emptied references were cleared above, but a listener called for an earlier entry may
        // have destroyed this renderer since.
        if (!renderer) continue;
        const auto sees = [&](const View& view) { return view.Sees(*renderer); };
        const bool visible = renderer->IsRunning() && std::ranges::any_of(views, sees);
        // Only a change gets past here. An entry starts as not visible, so a renderer stays silent
        // until it is first seen.
        if (std::exchange(watched.visible, visible) == visible) continue;
        for (const Ref<Component>& component : renderer->object().GetAll<Component>()) {
            auto* listener = dynamic_cast<VisibilityListener*>(component.Get());
            if (!listener) continue;
            Guarded(component->Type().name,
                    [&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
        }
    }
}

}  // namespace nextstop
