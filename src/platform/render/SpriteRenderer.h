#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// An unlit picture in the world, centred on its object in the object's XY plane and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Description<SpriteRenderer>& d);

    std::shared_ptr<Texture> sprite;
    Color color = kWhite;
    /// Metres; zero gives the picture's design size at 100 units a metre.
    Vec2 size{0};
    bool facesCamera = false;
    bool additive = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vec2 WorldSize() const;
};

}  // namespace nextstop
