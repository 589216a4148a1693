/*
 * Draws a picture as a quad around its object's position, with WorldSize giving both the culling
 * bounds and the drawn size.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/draw/DrawList.h"

namespace nextstop {

void SpriteRenderer::Describe(Description<SpriteRenderer>& d) {
    d.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("facesCamera", &SpriteRenderer::facesCamera)
        .Field("additive", &SpriteRenderer::additive);
}

Vec2 SpriteRenderer::WorldSize() const {
    // Only a size of exactly zero both ways falls back to the picture, and only then is the sprite
    // needed: 200 by 100 units give 2 by 1 metres before scaling.
    return (size == Vec2(0) ? sprite->DesignSize() / 100.0f : size) * Vec2(transform().WorldScale());
}

Bounds SpriteRenderer::WorldBounds() const {
    // Half the diagonal as radius covers the picture however it is turned, also towards a camera.
    return sprite ? Bounds::Around(transform().Position(), glm::length(WorldSize()) / 2) : Bounds{};
}

void SpriteRenderer::Submit(DrawList& list) const {
    const Vec3 center = transform().Position();
    const Quat facing = facesCamera ? list.view.rotation : transform().Rotation();
    const Vec2 half = WorldSize() * 0.5f;
    list.BeginInAir(center, sprite.get());
    list.AddPicture(center, facing * kRight * half.x, facing * kUp * half.y,
                    additive ? Added(ToVec3(color) * color.a) : Blended(color));
}

}  // namespace nextstop
