#pragma once

#include "platform/app/State.h"
#include "platform/reflect/Ref.h"

namespace nextstop {

class Camera;
class Drawable;
class Light;
class Renderer;
class Sky;
class WorldPainter;

/// Everything that takes part in the 3D picture. Each is listed from its OnEnable to its OnDisable.
class Stage : public System {
public:
    Stage();
    ~Stage() override;

    std::vector<Camera*> cameras;
    std::vector<const Light*> lights;
    std::vector<const Sky*> skies;
    std::vector<const Drawable*> drawables;

    /// From now on, tells the listeners on the renderer's object when its visibility changes.
    void Watch(Renderer& renderer);

    void Run(Phase phase) override;

private:
    struct Watched {
        Ref<Renderer> renderer;
        bool visible = false;
    };

    void ReportVisibility();

    std::vector<Watched> watched_;
    std::unique_ptr<WorldPainter> painter_;
};

}  // namespace nextstop
