/*
 * Lets a click on a model choose a texture region, then edits the tints of that region's layers
 * and renders the maps again. OnGui draws the window and follows the pointer; when NeedSelect
 * reaches 2, OnFrame casts a ray and turns the hit into three layer indices, which later OnGui
 * calls use. The Layout map serves as a lookup picture, so it has to be rendered before the first
 * selection. The model shows the edits because the edited maps share output textures with the ones
 * on its material.
 */
#include "devtools/compositor/InGameUsageExample.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/RectCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace nextstop {
namespace {

constexpr float kTintStep = 0.01f;
constexpr float kLogoSize = 128, kMaskSize = 180, kStepButtonHeight = 42;

int FirstLayer(const LayeredMap& map, const std::function<bool(const LayeredMapLayer&)>& matches) {
    const auto found = std::ranges::find_if(map.Layers, matches);
    return found == map.Layers.end() ? -1 : static_cast<int>(found - map.Layers.begin());
}

/// As large as fits the box, in its middle.
void ShowFitted(Gui& gui, Rect box, const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    const Vec2 room = box.Size() / Vec2(texture->Size());
    // The smaller ratio keeps the proportions: a 256 by 128 texture in a 128 box has ratios 0.5
    // and 1, and is drawn 128 by 64.
    const Vec2 size = Vec2(texture->Size()) * std::min(room.x, room.y);
    gui.Picture(Rect::At(box.Center() - size / 2.0f, size), texture);
}

Color EditPaint(Gui& gui, Color tint) {
    const auto stepButton = [&](const char* text, float step) {
        if (!gui.RepeatButton(text, Vec2(kStepButtonHeight))) return;
        // All three channels move by the same step and stop at their own limits, so stepping up
        // from (1, 0.5, 0) gives (1, 0.51, 0.01). Going back down then does not restore the first
        // colour.
        tint = {Clamp01(tint.r + step), Clamp01(tint.g + step), Clamp01(tint.b + step), tint.a};
    };
    gui.Label("Diffuse");
    stepButton("-", -kTintStep);
    gui.SameLine();
    gui.Thumbnail(nullptr, {3 * kStepButtonHeight, kStepButtonHeight}, tint.WithAlpha(1));
    gui.SameLine();
    stepButton("+", kTintStep);
    gui.Slider("Red", tint.r, 0, 1);
    gui.Slider("Green", tint.g, 0, 1);
    gui.Slider("Blue", tint.b, 0, 1);
    return tint;
}

Color EditFinish(Gui& gui, Color tint) {
    gui.Label("Metallic");
    gui.Slider("##metallic", tint.r, 0, 1);
    gui.Label("Smoothness");
    gui.Slider("##smoothness", tint.a, 0, 1);
    // Red carries the metallic value and alpha the smoothness. Green and blue are overwritten with
    // red, so a tint whose channels differed turns grey once shown here, and EditLayer counts that
    // as a change.
    return {tint.r, tint.r, tint.r, tint.a};
}

void EditLayer(Gui& gui, LayeredMap& map, int index, Color (*edit)(Gui&, Color)) {
    if (index < 0) return;
    Color& tint = map.Layers.at(index).Mul;
    const Color edited = edit(gui, tint);
    // exchange stores the new tint and returns the old one. When they are equal nothing was
    // edited, and the costly render and the Changed mark are both skipped.
    if (std::exchange(tint, edited) == edited) return;
    map.MarkAsChanged();
    map.Render();
}

}  // namespace

void LayeredSurface::Describe(Description<LayeredSurface>& d) {
    d.Field("diffuse", &LayeredSurface::diffuse).Field("reflection", &LayeredSurface::reflection);
}

// Rendering comes first because a map may have no output texture until then. A missing map leaves
// its material slot null.
void LayeredSurface::OnCreate() {
    const auto rendered = [](LayeredMap* map) {
        if (map) map->Render();
        return map ? map->OutputTexture : nullptr;
    };
    Material& material = *object().Require<MeshRenderer>().OwnMaterial();
    material.mainTexture = rendered(diffuse.get());
    material.reflectionMap = rendered(reflection.get());
    if (reflection) material.gloss = 1;
}

void InGameUsageExample::Describe(Description<InGameUsageExample>& d) {
    using Self = InGameUsageExample;
    d.Field("Logo", &Self::Logo)
        .Field("DiffuseLayeredMap", &Self::DiffuseLayeredMap)
        .Field("ReflectionLayeredMap", &Self::ReflectionLayeredMap)
        .Field("Layout", &Self::Layout)
        .State("SelectedLayoutLayer", &Self::SelectedLayoutLayer)
        .State("SelectedDiffuseLayer", &Self::SelectedDiffuseLayer)
        .State("SelectedReflectionLayer", &Self::SelectedReflectionLayer)
        .State("NeedSelect", &Self::NeedSelect)
        .Field("EditorRect", &Self::EditorRect);
}

void InGameUsageExample::OnFirstFrame() {
    if (!DiffuseLayeredMap || !ReflectionLayeredMap || !Layout) {
        SetEnabled(false);
        throw DataError("it needs all three of its maps");
    }
    // Copies, so that editing leaves the loaded layers alone.
    DiffuseLayeredMap = std::make_shared<LayeredMap>(*DiffuseLayeredMap);
    // The copy shares an output texture that has already been made, so rendering the copy updates
    // the picture a material already holds.
    ReflectionLayeredMap = std::make_shared<LayeredMap>(*ReflectionLayeredMap);
    // SelectAt reads the pixels of this output and does not render it itself.
    Layout->Render();
    ClearSelection();
}

void InGameUsageExample::OnDestroy() {
    if (!Application::Current().IsInEditor()) return;
    // The maps can be null here, since OnFirstFrame throws when one is missing. Save clears
    // Changed, so a map without unsaved edits is passed over.
    for (LayeredMap* map : {DiffuseLayeredMap.get(), ReflectionLayeredMap.get()}) {
        if (map && map->Changed && map->AutoSaveOnClose && !map->OutputPath.empty()) {
            Guarded(Type().name, [&] { Log::Info("{}: saved {}", object().name, map->Save().string()); });
        }
    }
}

void InGameUsageExample::OnFrame() {
    if (NeedSelect != 2) return;
    NeedSelect = 0;
    // SelectAt returns early on a miss, so the old selection must go first; a click beside the
    // model thereby deselects.
    ClearSelection();
    SelectAt(Input::PointerPosition());
}

void InGameUsageExample::SelectAt(Vec2 screenPoint) {
    const Camera& camera = *Ref<Camera>(Camera::Main());
    const Camera::Sightline ray = camera.ScreenToRay(screenPoint);
    const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, camera.farClip);
    const auto* renderer = hit ? hit->collider->object().Get<MeshRenderer>() : nullptr;
    const Materials materials = renderer ? renderer->SharedMaterials() : Materials();
    // Only a surface that shows the edited diffuse map counts. The comparison is by texture
    // identity, not by content.
    if (materials.empty() || !materials[0] || materials[0]->mainTexture != DiffuseLayeredMap->OutputTexture) return;

    const Bitmap& regions = Layout->OutputTexture->GetBitmap();
    // A texture coordinate of exactly 1 would land one past the end: on a picture 256 wide it
    // gives 256, which is clamped to 255.
    const Pixels at = glm::clamp(Pixels(hit->textureCoord * Vec2(regions.size)), Pixels(0), regions.size - 1);
    // The colour must match a layer's tint exactly in 8 bits, so a pixel blended between two
    // regions normally selects nothing. If two layers have the same tint, the first wins.
    SelectedLayoutLayer =
        FirstLayer(*Layout, [&](const LayeredMapLayer& layer) { return ToRgba8(layer.Mul) == regions.At(at.x, at.y); });
    if (SelectedLayoutLayer < 0) return;
    // The mask links a region across the maps, again by identity. A map without a layer for that
    // mask keeps -1, and its controls are not shown.
    const auto sharesMask = [&](const LayeredMapLayer& layer) {
        return layer.Mask == Layout->Layers[SelectedLayoutLayer].Mask;
    };
    SelectedDiffuseLayer = FirstLayer(*DiffuseLayeredMap, sharesMask);
    SelectedReflectionLayer = FirstLayer(*ReflectionLayeredMap, sharesMask);
}

void InGameUsageExample::OnGui(Gui& gui) {
    gui.Window("Editor", EditorRect, [&] { ShowEditor(gui); });
    ShowFitted(gui, Rect::At(gui.Size() - Vec2(10, 30) - kLogoSize, Vec2(kLogoSize)), Logo);
    if (SelectedLayoutLayer >= 0) {
        ShowFitted(gui, Rect::At({gui.Size().x - kMaskSize - 4, 4}, Vec2(kMaskSize)),
                   Layout->Layers.at(SelectedLayoutLayer).Mask);
    }
    if (!IsOverGui(Input::PointerPosition())) FollowClick();
}

void InGameUsageExample::FollowClick() {
    if (Input::PointerPressed()) NeedSelect = 1;
    for (const Touch& touch : Input::Touches()) {
        // Movement is tested before the release, so a drag ends at 1 and not 2, even when the last
        // movement and the release arrive together.
        if (glm::length(touch.delta) > 1) NeedSelect = 0;
        if (touch.phase == TouchPhase::Ended) ++NeedSelect;
    }
}

void InGameUsageExample::ShowEditor(Gui& gui) {
    if (SelectedLayoutLayer < 0) {
        for (const char* hint : {"Click on model to select texture region", "Drag - rotate", "Scroll - zoom"})
            gui.Label(hint);
    }
    EditLayer(gui, *DiffuseLayeredMap, SelectedDiffuseLayer, EditPaint);
    EditLayer(gui, *ReflectionLayeredMap, SelectedReflectionLayer, EditFinish);
}

}  // namespace nextstop
