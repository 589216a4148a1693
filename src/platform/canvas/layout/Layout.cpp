/*
 * Settles the sizes and positions of a tree of objects, one axis at a time. LayOutNow collects the
 * enabled groups and fitters, then on each axis lets the fitters size their objects before the
 * groups place their members. The groups share the helpers here: Members picks who takes part,
 * Start aligns the content and Place writes the anchors.
 */
#include "platform/canvas/layout/Layout.h"

#include "platform/canvas/graphics/Text.h"

namespace nextstop {
namespace {

struct Participants {
    std::vector<LayoutGroup*> groups;  ///< parents first
    std::vector<SizeFitter*> fitters;  ///< children first
};

// A group is added before its children are visited and a fitter after them, which gives the two
// orders. A fitter needs the sizes of the children below it, while a group needs the size that its
// parent group gave it. An inactive child is skipped with all that is under it.
void Collect(const Object& object, Participants& found) {
    if (auto* group = object.Get<LayoutGroup>(); group && group->IsEnabled()) found.groups.push_back(group);
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, found);
    }
    if (auto* fitter = object.Get<SizeFitter>(); fitter && fitter->IsEnabled()) found.fitters.push_back(fitter);
}

}  // namespace

void LayOutNow(Object& top) {
    Participants found;
    Collect(top, found);
    for (int axis = 0; axis < 2; ++axis) {
        for (SizeFitter* fitter : found.fitters) fitter->Fit(axis);
        for (LayoutGroup* group : found.groups) group->Arrange(axis);
    }
}

void LayoutElement::Describe(Description<LayoutElement>& d) {
    d.Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void Padding::Describe(Description<Padding>& d) {
    d.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Description<LayoutGroup>& d) {
    d.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (Object* child : object().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->ignoreLayout)) members.push_back(child);
    }
    return members;
}

float LayoutGroup::Start(int axis, float length) const {
    // The share of the leftover room goes before the content: with 100 left and a share of 0.5, it
    // starts 50 past the padding. Content longer than the room makes the leftover negative.
    return (axis == 0 ? padding.left : padding.top) + (Room(axis) - length) * LeadingShare(childAlignment)[axis];
}

void LayoutGroup::Place(Object& member, int axis, float start, float length) {
    Anchors anchors = member.transform().GetAnchors();
    // Both anchors sit on one edge, 0 for the left and 1 for the top, which happens to be the axis
    // number. As they coincide, `sizeDelta` is the length itself.
    anchors.min[axis] = anchors.max[axis] = float(axis);
    anchors.sizeDelta[axis] = length;
    // `start` counts down from the top but y grows upwards, and the position is that of the pivot.
    // A start of 10, a length of 40 and a pivot of 0.5 give 30 across, or -10 - 40 + 20 = -30 in
    // height.
    anchors.position[axis] = (axis == 0 ? start : -start - length) + length * anchors.pivot[axis];
    member.transform().SetAnchors(anchors);
}

void SizeFitter::Describe(Description<SizeFitter>& d) {
    d.Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

void SizeFitter::Fit(int axis) {
    if (!(axis == 0 ? width : height)) return;
    // Starting from the present size keeps the other axis as it is, and lets a minimum apply even
    // with neither a group nor a text.
    Vec2 size = transform().Size();
    if (const auto* group = object().Get<LayoutGroup>()) {
        size[axis] = group->PreferredSize(axis);
    } else if (const auto* text = object().Get<Text>()) {
        size[axis] = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    }
    if (const auto* element = object().Get<LayoutElement>()) {
        size[axis] = std::max(size[axis], axis == 0 ? element->minWidth : element->minHeight);
    }
    transform().SetSize(size);
}

}  // namespace nextstop
