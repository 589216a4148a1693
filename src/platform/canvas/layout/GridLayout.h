#pragma once

#include "platform/canvas/layout/Layout.h"

namespace nextstop {

/// Equal cells, filled row by row, or column by column when `rows` is set.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Description<GridLayout>& d);

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// With neither set, a row has as many cells as fit the width.
    int columns = 0;
    int rows = 0;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    /// The columns and rows in use.
    glm::ivec2 Cells() const;
};

}  // namespace nextstop
