/*
 * Turns a description of a control into a point on the screen and sends a touch there. Candidates
 * gathers the objects that fit, Aim takes the first whose centre can be reached, and Tap sends
 * press and release with a frame after each. Whatever makes Aim throw does so before a touch is
 * sent.
 */
#include "playtest/Tap.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Canvases.h"
#include "platform/canvas/controls/Control.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/gui/GuiSystem.h"
#include "platform/reflect/Json.h"
#include "platform/scene/Find.h"

namespace nextstop::playtest {
namespace {

/// Apart from the fingers that "pointer" commands may be holding down.
constexpr int kTapFinger = -1;

/// A component that takes touches itself, as a hand-written button does, needs no binding to reach its operations.
bool HandlesTouchWith(const Component& component, std::string_view method) {
    if (method.starts_with("OnPointer")) return true;
    // A Control is left out here: apart from OnPointer methods, it answers only through the event
    // bindings that IsBoundTo reads.
    return dynamic_cast<const PointerHandler*>(&component) && !dynamic_cast<const Control*>(&component) &&
           std::ranges::count(component.Type().methods, method, &MethodInfo::name) > 0;
}

bool IsBoundTo(const Component& component, std::string_view call) {
    const size_t dot = call.rfind('.');
    if (dot == call.npos) return false;
    // The dot stays with the method so that ends_with compares a whole name: "Shop.Buy" splits
    // into "Shop" and ".Buy", which a binding ending in ".TryBuy" does not match.
    const std::string_view type = call.substr(0, dot), dotAndMethod = call.substr(dot);
    if (component.Type().IsA(type) && HandlesTouchWith(component, dotAndMethod.substr(1))) return true;
    for (const FieldInfo& field : component.Type().fields) {
        if (field.shape->kind != Shape::Kind::Event) continue;
        const Value bindings = GetField(component, field.name);
        for (const Value& binding : bindings.AsList()) {
            if (binding["call"].AsText().ends_with(dotAndMethod) && binding["on"].AsEntity()->Type().IsA(type))
                return true;
        }
    }
    return false;
}

bool Answers(const Object& object, const std::string& name) {
    const auto isBound = [&](const Component* component) { return IsBoundTo(*component, name); };
    // Other things have events too, such as a tween that calls the operation when it ends.
    if (object.Get<PointerHandler>() && std::ranges::any_of(object.Components(), isBound)) return true;
    const auto* text = object.Get<Text>();
    // The slash put before both makes the path match by whole names: "Menu/Play" fits
    // "Root/Menu/Play" but not "Root/SubMenu/Play".
    return ("/" + object.Path()).ends_with("/" + name) || object.Get(name) || (text && text->Plain() == name);
}

std::vector<Object*> Candidates(const Value& control) {
    if (!control.IsText()) {
        Entity& target = Driver::Target(control);
        auto* component = dynamic_cast<Component*>(&target);
        return {component ? &component->object() : static_cast<Object*>(&target)};
    }
    std::vector<Object*> found;
    SearchWorld(Inactive::Skip, [&](Object& object) {
        if (object.GetInParents<Canvas>() && Answers(object, control.AsText())) found.push_back(&object);
        return false;
    });
    // Aim takes the first candidate it can reach, so those under an interactable control go first.
    // Being stable, the partition keeps the search order within both groups.
    std::ranges::stable_partition(found, [](const Object* object) {
        const auto* owner = object->GetInParents<Control>();
        return owner && owner->IsInteractable();
    });
    return found;
}

Vec2 Aim(const Value& control) {
    // Layout comes first, so that the bounds and the hit test below work on current positions.
    State<Canvases>().LayOut();
    std::string obstacle;
    for (Object* object : Candidates(control)) {
        const Vec2 center = ScreenBounds(object->transform()).Center();
        Object* hit = object->IsActive() ? State<Canvases>().HitTest(center) : nullptr;
        if (!hit) continue;
        // The hit may be the object, something under it, or another part of the same press target,
        // such as the background behind a button's label. The null check keeps two objects without
        // a press target from counting as the same one.
        const bool reached = hit->IsUnder(*object) || (PressTarget(hit) && PressTarget(hit) == PressTarget(object));
        if (reached && !State<GuiSystem>().Covers(center)) return center;
        obstacle = reached ? "the GUI" : hit->Path();
    }
    // GUI items have no object, so they are compared by their text, and only once no candidate
    // could be reached.
    for (const GuiItem& item : State<GuiSystem>().Items()) {
        if (control == Value(item.text)) return item.center;
    }
    if (obstacle.empty()) throw DataError(fmt::format("no control {} is on screen", ToJson(control)));
    throw DataError(fmt::format("{} is covered by {}", ToJson(control), obstacle));
}

}  // namespace

void Tap(Driver& driver, const Value& control) {
    const Vec2 point = Aim(control);
    // Asked before the touch is sent, since the press itself may change what the GUI shows.
    const bool onGui = State<GuiSystem>().Covers(point);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        State<Device>().Send(TouchEvent{phase, point, kTapFinger});
        driver.StepFrame();
    }
    // The GUI sees a release in the first frame with no touch.
    if (onGui) driver.StepFrame();
}

}  // namespace nextstop::playtest
