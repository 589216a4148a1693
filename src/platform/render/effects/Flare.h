#pragma once

#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace nextstop {

/// The glare around a lamp.
class Flare : public Renderer {
public:
    static void Describe(Description<Flare>& d);

    Color color = kWhite;
    float brightness = 1;
    /// Metres across.
    float size = 1;
    /// Seen only from the side that its object's +Z points to.
    bool directed = false;
    /// Optional: the flare takes on this lamp's colour and intensity, and is out while the lamp is.
    Ref<Light> lamp;

    Bounds WorldBounds() const override { return Bounds::Around(transform().Position(), size); }
    void Submit(DrawList& list) const override;
};

}  // namespace nextstop
