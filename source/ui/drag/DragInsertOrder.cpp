/*
 * Splits the old rows into kept and moved ones in a single pass, shifting the insertion gap
 * meanwhile, then joins both lists at the gap.
 */
#include "ui/drag/DragInsertOrder.h"

#include <algorithm>

namespace ui
{
DragInsertOrder::DragInsertOrder (const std::vector<int>& draggedRows, int insertIndex, int rowCount)
{
    std::vector<int> kept;
    std::vector<int> moved;
    auto position = std::clamp (insertIndex, 0, rowCount);

    for (int row = 0; row < rowCount; ++row)
    {
        // Kept and already moved rows add up to row, so the test below means row < insertIndex.
        // Moving 1 and 3 of five rows to gap 4 ends with position 2 and order 0, 2, 1, 3, 4.
        if (std::find (draggedRows.begin(), draggedRows.end(), row) == draggedRows.end())
        {
            kept.push_back (row);
            continue;
        }

        // Every dragged row taken out above the gap moves the gap up by one.
        if ((int) kept.size() < position)
            --position;

        moved.push_back (row);
    }

    position = std::clamp (position, 0, (int) kept.size());
    newOrder = kept;
    newOrder.insert (newOrder.begin() + position, moved.begin(), moved.end());

    for (int i = 0; i < (int) moved.size(); ++i)
        newPositions.push_back (position + i);
}
} // namespace ui
