/*
 * Pairs the dragged rows, in order, with a consecutive block of destination rows.
 */
#include "ui/drag/DragCopyTarget.h"

#include <algorithm>

namespace ui
{
DragCopyTarget::DragCopyTarget (const std::vector<int>& draggedRows, int targetRow, int rowCount)
{
    if (targetRow < 0)
        return;

    const auto count = (int) draggedRows.size();
    // Three rows dropped on 98 of 100 start at 97; the outer max keeps an oversized drag at 0.
    const auto start = std::max (0, std::min (targetRow, rowCount - count));

    for (int j = 0; j < count && start + j < rowCount; ++j)
        map[start + j] = draggedRows[(size_t) j];
}
} // namespace ui
