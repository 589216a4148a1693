#pragma once

#include "platform/render/Bounds.h"
#include "platform/scene/Layers.h"

namespace nextstop {

class DrawList;

/// Something that cameras can see.
class Drawable {
public:
    virtual ~Drawable() = default;

    virtual Bounds WorldBounds() const = 0;
    virtual int Layer() const = 0;
    /// Says what to draw. It changes nothing that the game can read, since a frame may go undrawn.
    virtual void Submit(DrawList& list) const = 0;

    /// From further away than this it is not drawn; 0 sets no limit.
    float maxDistance = 0;
};

/// What one camera sees at one moment.
struct View {
    Vec3 eye;
    Quat rotation;
    Mat4 projection;
    Mat4 worldToClip;
    Frustum frustum;
    LayerMask layers;
    /// For each layer, beyond which distance it is not drawn; 0 sets no limit.
    std::array<float, kLayerCount> reach{};

    bool Sees(const Drawable& drawable) const;
};

}  // namespace nextstop
