#pragma once

#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/effects/GroundPlane.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// A lamp's pool of light on the ground below its object.
class LightProjector : public Renderer {
public:
    static void Describe(Description<LightProjector>& d);

    Color color{1, 0.9f, 0.65f, 0.4f};
    /// Metres across and along the object's heading.
    Vec2 size{8};
    /// How far in front of the object the pool's centre lies.
    float ahead = 0;
    /// How far below the object the ground is taken to be where no solid ground is found.
    float height = 1;
    /// Optional: the pool's pattern. Without one it is a soft oval.
    std::shared_ptr<Texture> pattern;
    /// Optional: the pool takes on this lamp's colour and intensity, and is out while the lamp is.
    Ref<Light> lamp;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void OnAfterFrame() override;

private:
    GroundProbe ground_;
};

}  // namespace nextstop
