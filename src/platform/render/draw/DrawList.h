#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"
#include "platform/render/draw/Lighting.h"

namespace nextstop {

/// One section of a mesh, ready to draw.
struct MeshDraw {
    const Mesh* mesh;
    size_t section;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;
    /// Metres from the eye, for sorting.
    float distance;
};

/// A corner of an unlit, see-through shape, in world space.
struct EffectVertex {
    Vec3 position;
    /// Premultiplied, so that with no opacity at all it adds light.
    Rgba8 color;
    /// Without a texture, (0.5, 0.5) is solid and the shape fades out half a unit from there.
    Vec2 uv{0.5f};
};

Rgba8 Blended(Color color);
Rgba8 Added(Vec3 light);

/// A run of the list's effect triangles.
struct EffectDraw {
    size_t first;
    size_t count;
    const Texture* texture;
    /// Metres from the eye, for sorting; not used for what lies on the ground.
    float distance;
};

/// What one camera is about to draw. Drawables add to it.
class DrawList {
public:
    DrawList(const View& view, const Lighting& lighting) : view(view), lighting(lighting) {}

    void AddMesh(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& matrix,
                 const Bounds& bounds);

    /// The shapes that follow lie on the ground: they are drawn first, in the order given.
    void BeginOnGround(const Texture* texture = nullptr);
    /// The shapes that follow hang in the air around `center`, and are sorted as one.
    void BeginInAir(Vec3 center, const Texture* texture = nullptr);
    void AddTriangle(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c);
    void AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);
    /// The whole texture, from `center` to half its width along `right` and half its height along `up`.
    void AddPicture(Vec3 center, Vec3 right, Vec3 up, Rgba8 color);
    /// A picture that faces the camera, turned by `roll` degrees.
    void AddBillboard(Vec3 center, Vec2 size, Rgba8 color, float roll = 0);

    const View& view;
    const Lighting& lighting;

    std::vector<MeshDraw> opaque, blended;
    std::vector<EffectDraw> onGround, inAir;
    /// Three for each effect triangle.
    std::vector<EffectVertex> effectVertices;

private:
    EffectDraw* current_ = nullptr;
};

}  // namespace nextstop
