/*
 * Collects what one camera will draw: mesh sections in an opaque and a blended queue, and effect
 * triangles in one shared vertex array that is cut into runs. A Begin call opens a run, and
 * triangles are counted to the newest one, so it has to come before the first triangle.
 */
#include "platform/render/draw/DrawList.h"

namespace nextstop {

Rgba8 Blended(Color color) {
    // Half-opaque white, (1, 1, 1, 0.5), becomes (0.5, 0.5, 0.5, 0.5).
    return ToRgba8((color * color.a).WithAlpha(color.a));
}

Rgba8 Added(Vec3 light) {
    return ToRgba8({light.r, light.g, light.b, 0});
}

void DrawList::AddMesh(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& matrix,
                       const Bounds& bounds) {
    const float distance = glm::distance(bounds.Center(), view.eye);
    for (size_t section = 0; section < materials.size(); ++section) {
        const Material& material = *materials[section];
        auto& queue = material.blending == Blending::Opaque ? opaque : blended;
        queue.push_back({&mesh, section, &material, matrix, bounds, distance});
    }
}

void DrawList::BeginOnGround(const Texture* texture) {
    // Growing the list may move the earlier runs, so the pointer is good only until the next run
    // is added.
    current_ = &onGround.emplace_back(effectVertices.size(), 0, texture, 0.0f);
}

void DrawList::BeginInAir(Vec3 center, const Texture* texture) {
    current_ = &inAir.emplace_back(effectVertices.size(), 0, texture, glm::distance(center, view.eye));
}

void DrawList::AddTriangle(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c) {
    effectVertices.insert(effectVertices.end(), {a, b, c});
    current_->count += 3;
}

void DrawList::AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void DrawList::AddPicture(Vec3 center, Vec3 right, Vec3 up, Rgba8 color) {
    AddQuad({center - right + up, color, {0, 0}}, {center + right + up, color, {1, 0}},
            {center + right - up, color, {1, 1}}, {center - right - up, color, {0, 1}});
}

void DrawList::AddBillboard(Vec3 center, Vec2 size, Rgba8 color, float roll) {
    // The roll comes first, in the camera's own space, so the picture turns about the line of
    // sight.
    const Quat facing = view.rotation * AngleAxis(roll, kForward);
    AddPicture(center, facing * kRight * size.x * 0.5f, facing * kUp * size.y * 0.5f, color);
}

}  // namespace nextstop
