/*
 * Describes an object's fields and methods for reflection, and so fixes the keys that scene files
 * use. Most pose fields go straight to a getter and setter of the transform. The anchor, pivot and
 * margin setters instead read the whole Anchors, change a part and write it back, so each builds
 * on what the earlier ones left.
 */
#include "platform/scene/Layers.h"
#include "platform/scene/Object.h"

namespace nextstop {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min, max;
};

const NamedAnchor kNamedAnchors[] = {
    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"left", {0, 0.5}, {0, 0.5}},
    {"right", {1, 0.5}, {1, 0.5}},      {"top", {0.5, 1}, {0.5, 1}},
    {"top-left", {0, 1}, {0, 1}},       {"top-right", {1, 1}, {1, 1}},
    {"bottom", {0.5, 0}, {0.5, 0}},     {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},   {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},       {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},      {"fill-right", {1, 0}, {1, 1}},
    {"fill-width", {0, 0.5}, {1, 0.5}}, {"fill-height", {0.5, 0}, {0.5, 1}},
};

Value GetAnchor(Object& object) {
    const Anchors anchors = object.transform().GetAnchors();
    return ToValue(Vec4(anchors.min, anchors.max));
}

/// A name also puts the pivot on that side and, where the rectangle stretches, makes it flush with its parent.
void SetAnchor(Object& object, const Value& value) {
    Anchors anchors = object.transform().GetAnchors();
    if (value.IsText()) {
        const auto named = std::ranges::find(kNamedAnchors, value.AsText(), &NamedAnchor::name);
        if (named == std::end(kNamedAnchors)) value.Reject("an anchor such as \"top-left\" or \"fill\"");
        anchors.min = named->min;
        anchors.max = named->max;
        // The midpoint of the anchor box is the pivot: "top-left" gives {0, 1}, and "fill-top",
        // from {0, 1} to {1, 1}, gives {0.5, 1}.
        anchors.pivot = (named->min + named->max) * 0.5f;
        // The factor is 0 on a stretched axis and 1 on the other: "fill-top" turns a sizeDelta of
        // {200, 40} into {0, 40}.
        anchors.sizeDelta *= 1.0f - (named->max - named->min);
    } else if (value.AsList().size() == 2) {
        // Two numbers are a single point, so neither axis stretches. Unlike a name, numbers leave
        // the pivot and sizeDelta alone.
        anchors.min = anchors.max = FromValue<Vec2>(value);
    } else {
        const auto box = FromValue<Vec4>(value);
        anchors.min = {box.x, box.y};
        anchors.max = {box.z, box.w};
    }
    object.transform().SetAnchors(anchors);
}

void SetPivot(Object& object, Vec2 pivot) {
    Anchors anchors = object.transform().GetAnchors();
    anchors.pivot = pivot;
    object.transform().SetAnchors(anchors);
}

/// How far inside the anchor box the edges lie: left, bottom, right, top.
Vec4 GetMargin(Object& object) {
    const Anchors anchors = object.transform().GetAnchors();
    // With position 10, sizeDelta -30 and pivot 0.5 on an axis, low is 10 + 15 = 25, and the
    // margin on the far side is -(25 - 30) = 5.
    const Vec2 low = anchors.position - anchors.sizeDelta * anchors.pivot;
    return {low, -(low + anchors.sizeDelta)};
}

/// Only the directions in which the rectangle stretches are changed.
void SetMargin(Object& object, Vec4 margin) {
    Anchors anchors = object.transform().GetAnchors();
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        // Index axis is left or bottom, axis + 2 right or top. The reverse of GetMargin: 25 and 5
        // give a sizeDelta of -30, and then, with pivot 0.5, a position of 25 - 15 = 10. The
        // position needs the new sizeDelta, so it comes second.
        anchors.sizeDelta[axis] = -(margin[axis] + margin[axis + 2]);
        anchors.position[axis] = margin[axis] + anchors.sizeDelta[axis] * anchors.pivot[axis];
    }
    object.transform().SetAnchors(anchors);
}

// The getter has a type parameter of its own, so that what it returns need not be exactly the V
// that the setter takes.
template <class Getter, class V>
void PoseField(Description<Object>& d, const char* name, Getter getter, void (Transform::*setter)(V)) {
    d.Field(
        name, [getter](Object& object) { return (object.transform().*getter)(); },
        [setter](Object& object, V value) { (object.transform().*setter)(value); });
}

}  // namespace

// These must stay the same keys as the rectangle fields in Describe; one added there is not
// recognised here by itself.
bool Object::IsRectField(std::string_view field) {
    return field == "anchor" || field == "pivot" || field == "at" || field == "size" || field == "margin";
}

// These are the plain keys of an object in a scene file. They are applied in this order.
void Object::Describe(Description<Object>& d) {
    d.Field("name", &Object::name).Field("tag", &Object::tag);
    d.Field(
        "layer", [](Object& object) { return Value(object.layer); },
        [](Object& object, const Value& value) { object.layer = LayerIndex(value); });
    d.Field("active", &Object::IsActiveSelf, &Object::SetActive);
    PoseField(d, "position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    PoseField(d, "angles", &Transform::LocalAngles, &Transform::SetLocalAngles);
    PoseField(d, "scale", &Transform::LocalScale, &Transform::SetLocalScale);
    // The anchor goes before the other rectangle fields, since a name replaces the pivot and
    // clears the size of stretched axes. The margin goes last, because it is worked out from the
    // anchors and pivot then in force.
    d.Field("anchor", GetAnchor, SetAnchor);
    d.Field(
        "pivot", [](Object& object) { return object.transform().GetAnchors().pivot; }, SetPivot);
    PoseField(d, "at", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition);
    PoseField(d, "size", &Transform::SizeDelta, &Transform::SetSizeDelta);
    d.Field("margin", GetMargin, SetMargin);

    d.Method("SetActive", &Object::SetActive);
    d.Method("Destroy", [](Object& object) { Destroy(object); });
}

}  // namespace nextstop
