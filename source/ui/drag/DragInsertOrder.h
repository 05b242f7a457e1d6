#pragma once

#include <vector>

namespace ui
{
/** The order of the list after a move: the dragged rows are taken out and put
    back, in ascending order, into the gap before row insertIndex of the old
    list (0 = before the first row, the row count = after the last). */
class DragInsertOrder
{
public:
    /** draggedRows ascending, each within 0 .. rowCount - 1. */
    DragInsertOrder (const std::vector<int>& draggedRows, int insertIndex, int rowCount = 100);

    /** Entry r is the old row that ends up at row r. */
    const std::vector<int>& getNewOrder() const noexcept { return newOrder; }
    /** The rows the dragged rows occupy afterwards, ascending. */
    const std::vector<int>& getNewPositions() const noexcept { return newPositions; }

private:
    std::vector<int> newOrder;
    std::vector<int> newPositions;
};
} // namespace ui
