/*
 * Lines members up along `axis_` and aligns or stretches them across it. PreferredSize and Arrange
 * both measure members with BaseLength, so the length a fitter asks for agrees with the one that
 * is laid out. Spare room along the line goes to flexible members in proportion to their
 * flexibility.
 */
#include "platform/canvas/layout/LinearLayout.h"

namespace nextstop {
namespace {

float Flexibility(const Object& member) {
    const auto* element = member.Get<LayoutElement>();
    return element ? element->flexible : 0;
}

/// A member's length on that axis, before a flexible one takes its share.
float BaseLength(const Object& member, int axis, bool alongLine) {
    const auto* element = member.Get<LayoutElement>();
    const float own = member.transform().Size()[axis];
    if (!element) return own;
    const float least = axis == 0 ? element->minWidth : element->minHeight;
    // A flexible member counts only its minimum here. Its present length includes the share from
    // the last layout, so counting that would keep it from shrinking again.
    if (alongLine && element->flexible > 0) return least;
    // A fitter has already applied the minimum. Without one, a minimum above 0 replaces the
    // member's length: 200 with a minimum of 50 becomes 50.
    return member.Get<SizeFitter>() || least <= 0 ? own : least;
}

}  // namespace

void LinearLayout::Describe(Description<LinearLayout>& d) {
    d.Base<LayoutGroup>()
        .Field("spacing", &LinearLayout::spacing)
        .Field("stretchChildren", &LinearLayout::stretchChildren);
}

float LinearLayout::PreferredSize(int axis) const {
    const std::vector<Object*> members = Members();
    // The check for empty also keeps the unsigned `size() - 1` from wrapping round.
    float length = axis == axis_ && !members.empty() ? spacing * float(members.size() - 1) : 0;
    for (const Object* member : members) {
        const float own = BaseLength(*member, axis, axis == axis_);
        // Lengths add up along the line; across it the longest member decides.
        length = axis == axis_ ? length + own : std::max(length, own);
    }
    return length + padding.Total()[axis];
}

void LinearLayout::Arrange(int axis) {
    const std::vector<Object*> members = Members();
    if (axis != axis_) {
        for (Object* member : members) {
            const float length = stretchChildren ? Room(axis) : BaseLength(*member, axis, false);
            Place(*member, axis, Start(axis, length), length);
        }
        return;
    }

    float flexibility = 0;
    for (const Object* member : members) flexibility += Flexibility(*member);
    // Start and Room leave out the padding, so it is taken off here too.
    const float needed = PreferredSize(axis) - padding.Total()[axis];
    // Members that need more than the room get no share and keep their base lengths.
    const float spare = flexibility > 0 ? std::max(Room(axis) - needed, 0.0f) : 0;
    // When flexible members take up the spare length, the content fills the room and the alignment
    // has nothing left to shift.
    float start = Start(axis, needed + spare);
    for (Object* member : members) {
        // With 100 spare, flexibilities of 1 and 3 get 25 and 75.
        const float share = flexibility > 0 ? Flexibility(*member) / flexibility : 0;
        const float length = BaseLength(*member, axis, true) + spare * share;
        Place(*member, axis, start, length);
        start += length + spacing;
    }
}

}  // namespace nextstop
