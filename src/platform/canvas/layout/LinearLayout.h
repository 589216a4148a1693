#pragma once

#include "platform/canvas/layout/Layout.h"

namespace nextstop {

/// A row or a column. Children keep their own size unless a LayoutElement or `stretchChildren` gives them another.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Description<LinearLayout>& d);

    float spacing = 0;
    /// Makes the children as high as the row, or as wide as the column.
    bool stretchChildren = false;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayout : public LinearLayout {
public:
    static void Describe(Description<HorizontalLayout>& d) { d.Base<LinearLayout>(); }

    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    static void Describe(Description<VerticalLayout>& d) { d.Base<LinearLayout>(); }

    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace nextstop
