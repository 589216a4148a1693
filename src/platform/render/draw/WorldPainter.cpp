#include "platform/render/draw/WorldPainter.h"

#include <GLES3/gl3.h>

#include "platform/render/Stage.h"

namespace nextstop {
namespace {

/// A software rasteriser's threads idle until a flush. Flushing along the way lets them fill pixels while this thread
/// is still transforming vertices, which takes a third off a level's frame.
constexpr int kTrianglesPerFlush = 4000;

bool ShowsSky(const Camera& camera, const Lighting& lighting) {
    return camera.background == Background::Sky && lighting.hasSky && !camera.orthographic;
}

/// Clears the camera's part of the target, and draws only there from now on.
void Clear(const Camera& camera, const Lighting& lighting, Pixels screen, bool isFirst) {
    const Pixels corner = camera.PixelRect().min, size = camera.PixelRect().Size();
    const bool partial = corner != Pixels(0) || size != screen;
    glDepthMask(GL_TRUE);
    if (isFirst && (partial || camera.background == Background::Keep)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (partial) glEnable(GL_SCISSOR_TEST);
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    const bool covered = camera.background == Background::Keep || ShowsSky(camera, lighting);
    glClear(GL_DEPTH_BUFFER_BIT | (covered ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

/// Near things first, so that what they hide is never shaded. Wide flat ground hides little, and goes last.
float OpaqueOrder(const MeshDraw& draw) {
    return draw.distance + draw.bounds.Size().x + draw.bounds.Size().z;
}

}  // namespace

void WorldPainter::Paint(const Stage& stage) {
    const Pixels screen = GlContext::Current()->ScreenSize();
    if (!target_ || target_->Size() != screen) target_.emplace(screen);
    target_->Bind();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    std::vector<Camera*> cameras = stage.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const Lighting lighting(stage);
    for (const Camera* camera : cameras) {
        Clear(*camera, lighting, screen, camera == cameras.front());
        Guarded("Drawing the world", [&] { PaintCamera(*camera, stage, lighting); });
    }

    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_BLEND})
        glDisable(capability);
    glDepthMask(GL_TRUE);
    target_->Show();
}

void WorldPainter::PaintCamera(const Camera& camera, const Stage& stage, const Lighting& lighting) {
    const View view = camera.GetView();
    DrawList list(view, lighting);
    for (const Drawable* drawable : stage.drawables) {
        if (view.Sees(*drawable)) drawable->Submit(list);
    }

    glDisable(GL_BLEND);
    surfaces_.Begin();
    std::ranges::stable_sort(list.opaque, {}, OpaqueOrder);
    const int& triangles = GlContext::Current()->counts.triangles;
    for (int flushed = triangles; const MeshDraw& draw : list.opaque) {
        surfaces_.Draw(draw, list);
        if (triangles - flushed < kTrianglesPerFlush) continue;
        glFlush();
        flushed = triangles;
    }

    glDepthMask(GL_FALSE);
    if (ShowsSky(camera, lighting)) sky_.Draw(view, lighting);
    glEnable(GL_BLEND);
    PaintSeeThrough(list);
}

/// First what lies on the ground, then the rest from far to near.
void WorldPainter::PaintSeeThrough(DrawList& list) {
    std::ranges::stable_sort(list.blended, {},
                             [](const MeshDraw& draw) { return std::pair(!draw.material->decal, -draw.distance); });
    std::ranges::stable_sort(list.inAir, std::greater(), &EffectDraw::distance);
    effects_.Upload(list);

    auto mesh = list.blended.begin();
    for (; mesh != list.blended.end() && mesh->material->decal; ++mesh) surfaces_.Draw(*mesh, list);
    effects_.Draw(list.onGround, list, true);

    auto effect = list.inAir.begin();
    for (; mesh != list.blended.end(); ++mesh) {
        const auto nearer = std::find_if(effect, list.inAir.end(),
                                         [&](const EffectDraw& run) { return run.distance < mesh->distance; });
        effects_.Draw({std::exchange(effect, nearer), nearer}, list, false);
        surfaces_.Draw(*mesh, list);
    }
    effects_.Draw({effect, list.inAir.end()}, list, false);
}

}  // namespace nextstop
