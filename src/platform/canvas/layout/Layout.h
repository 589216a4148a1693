#pragma once

#include "platform/canvas/Alignment.h"
#include "platform/scene/Component.h"

// An axis is 0 for widths and 1 for heights. All widths are settled first, since a text's height follows its width.
namespace nextstop {

/// Runs the layout groups and size fitters on and under `top` now, instead of at the end of the frame.
void LayOutNow(Object& top);

/// Tells a layout group how to treat its object. A size of 0 leaves the object's own.
class LayoutElement : public Component {
public:
    static void Describe(Description<LayoutElement>& d);

    float minWidth = 0;
    float minHeight = 0;
    /// Its share of the spare length of a row or a column.
    float flexible = 0;
    bool ignoreLayout = false;
};

struct Padding {
    static void Describe(Description<Padding>& d);

    float left = 0, right = 0, top = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places its object's active children, in their order from the top left.
class LayoutGroup : public Component {
public:
    static void Describe(Description<LayoutGroup>& d);

    Padding padding;
    Alignment childAlignment = Alignment::Center;

    /// The length that its children and its padding need.
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<Object*> Members() const;
    /// The length inside the padding.
    float Room(int axis) const { return transform().Size()[axis] - padding.Total()[axis]; }
    /// Where content of that length starts, from the left or the top edge.
    float Start(int axis, float length) const;
    static void Place(Object& member, int axis, float start, float length);
};

/// Sizes its object to the layout group or the text on it.
class SizeFitter : public Component {
public:
    static void Describe(Description<SizeFitter>& d);

    bool width = false;
    bool height = false;

    void Fit(int axis);
};

}  // namespace nextstop
