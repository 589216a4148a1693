/*
 * Keeps the canvases that have been enabled and serves them in each phase of a frame: touches are
 * routed, layouts run, then the graphics are painted. Drawing, hit tests and the list of visible
 * texts all start from Gather, which walks down from the root canvases and pairs each graphic with
 * the appearance it inherits. The hit test reads that list backwards, so what is drawn last is
 * touched first.
 */
#include "platform/canvas/Canvases.h"

#include "platform/app/Application.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/text/GlyphAtlas.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace nextstop {
namespace {

constexpr float kFaintestVisible = 0.01f;

Clip WholeScreen() {
    return {{Vec2(0), Screen::Size()}};
}

}  // namespace

Canvases::Canvases() {
    State<Device>();  // It must have read the frame's input before this system runs.
}

void Canvases::Add(Canvas& canvas) {
    // Drops canvases that are gone, which the sort below could not ask for an id, and this one if
    // it is being enabled again, so that none is listed twice. Sorting by id then returns it to
    // its old place instead of the top.
    std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known == &canvas; });
    canvases_.emplace_back(canvas);
    std::ranges::sort(canvases_, {}, [](const Ref<Canvas>& each) { return each->Id(); });
}

void Canvases::Run(Phase phase) {
    // A paused frame does the work of both input and layout. Fitting comes before routing, so that
    // touches meet canvases of the current screen size.
    if (phase == Phase::Input || phase == Phase::Paused) {
        for (Canvas* root : Roots()) root->FitToScreen();
        router_.Route();
    }
    if (phase == Phase::Layout || phase == Phase::Paused) LayOut();
    if (phase == Phase::DrawCanvas) Draw();
}

std::vector<Canvas*> Canvases::Roots() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        // Disabled canvases stay in the list and are passed over here. Nested ones are reached
        // through their root.
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

void Canvases::LayOut() {
    for (Canvas* root : Roots()) {
        root->FitToScreen();
        LayOutNow(root->object());
    }
}

std::vector<Canvases::Shown> Canvases::Gather() const {
    std::vector<Shown> shown;
    for (const Canvas* root : Roots()) Gather(root->object(), {WholeScreen()}, shown);
    // Stability matters: among equal sort orders the order of the walk holds, with parents behind
    // their children and older canvases behind newer ones.
    std::ranges::stable_sort(shown, {}, [](const Shown& each) { return each.appearance.sortOrder; });
    return shown;
}

// The appearance is passed by value, so what an object changes reaches its children but not its
// siblings.
void Canvases::Gather(const Object& object, Appearance appearance, std::vector<Shown>& shown) {
    const Vec3 scale = object.transform().LocalScale();
    if (!object.IsActive() || scale.x == 0 || scale.y == 0) return;
    if (const auto* canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        appearance.worksWhilePaused |= canvas->worksWhilePaused;
        if (canvas->overrideSorting || canvas->IsRoot()) {
            // Only the order and the clip start afresh; tint, touchability and warp still come
            // from above.
            appearance.sortOrder = canvas->sortOrder;
            appearance.clip = WholeScreen();
        }
    }
    // Modifiers run before any graphic is listed, so they also affect graphics that come earlier
    // on the same object. They follow the canvas's reset, so a mask beside a canvas still clips.
    for (const Component* component : object.Components()) {
        const auto* modifier = dynamic_cast<const AppearanceModifier*>(component);
        if (modifier && component->IsEnabled()) modifier->Modify(appearance);
    }
    for (Component* component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsEnabled()) shown.push_back({graphic, appearance});
    }
    for (const Object* child : object.Children()) Gather(*child, appearance, shown);
}

Object* Canvases::HitTest(Vec2 point) const {
    const bool paused = Application::Current().IsPaused();
    const std::vector<Shown> shown = Gather();
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& each) {
        const Appearance& appearance = each.appearance;
        // While paused, a graphic whose canvases do not work then is passed over, and the search
        // goes on to what lies behind it.
        return appearance.touchable && (!paused || appearance.worksWhilePaused) && appearance.clip.Contains(point) &&
               each.graphic->IsHitAt(point);
    });
    return hit == shown.rend() ? nullptr : &hit->graphic->object();
}

std::vector<std::string> Canvases::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& [graphic, appearance] : Gather()) {
        const auto* text = dynamic_cast<const Text*>(graphic);
        // The two alphas multiply: 0.1 under a tint of 0.09 gives 0.009, which counts as unseen.
        if (!text || text->color.a * appearance.tint.a < kFaintestVisible) continue;
        const Rect bounds = ScreenBounds(text->transform());
        // A text may overflow a rectangle of no size.
        if (!Overlap({bounds.min - 0.5f, bounds.max + 0.5f}, appearance.clip.bounds)) continue;
        if (std::string plain = text->Plain(); !plain.empty()) texts.push_back(std::move(plain));
    }
    return texts;
}

void Canvases::Draw() {
    State<GlyphAtlas>().Trim();
    list_.Clear();
    for (const auto& [graphic, appearance] : Gather()) {
        // A graphic faded out entirely is not painted, yet HitTest does not look at the tint, so
        // it may still take touches.
        if (appearance.tint.a <= 0) continue;
        graphic->Draw({list_, appearance.warp * graphic->transform().Matrix(), appearance.clip, appearance.tint,
                       appearance.greyed});
    }
    painter_.Paint(list_);
}

}  // namespace nextstop
