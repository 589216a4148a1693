/*
 * Arranges members in cells of one size. Cells decides how many columns and rows there are;
 * PreferredSize turns that into a length, and Arrange uses both to centre or align the block and
 * place each member.
 */
#include "platform/canvas/layout/GridLayout.h"

namespace nextstop {

void GridLayout::Describe(Description<GridLayout>& d) {
    d.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

glm::ivec2 GridLayout::Cells() const {
    const int count = int(Members().size());
    // A row of n cells has n - 1 gaps, so one spacing is added to the room: cells of 100 with gaps
    // of 10 in 320 give 330 / 110 = 3. The 0.01 absorbs rounding error.
    const int fitting = int((Room(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f));
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : std::max(fitting, 1);
    // Lines round up: 7 members at 3 to a line take 3 lines.
    const int along = std::min(perLine, count), lines = (count + perLine - 1) / perLine;
    return rows > 0 ? glm::ivec2(lines, along) : glm::ivec2(along, lines);
}

float GridLayout::PreferredSize(int axis) const {
    // Without members this would be minus one spacing, hence the floor of 0.
    return std::max(Cells()[axis] * (cellSize + spacing)[axis] - spacing[axis], 0.0f) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const glm::ivec2 cells = Cells();
    const float start = Start(axis, PreferredSize(axis) - padding.Total()[axis]);
    int index = 0;
    for (Object* member : Members()) {
        // With `rows` at 2, member 3 lands in column 1, row 1. The divisors are at least 1
        // whenever there is a member to place.
        const glm::ivec2 cell =
            rows > 0 ? glm::ivec2(index / cells.y, index % cells.y) : glm::ivec2(index % cells.x, index / cells.x);
        Place(*member, axis, start + cell[axis] * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

}  // namespace nextstop
