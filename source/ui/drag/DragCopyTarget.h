#pragma once

#include "ui/drag/DragDestinations.h"

#include <map>
#include <vector>

namespace ui
{
/** Where a Ctrl-drop copies the dragged programs: onto the rows from the
    target row on, moved up so that all of them fit above the end of the list.
    A map from destination row to source row, ordered by destination. */
class DragCopyTarget
{
public:
    /** draggedRows ascending; an empty map when targetRow is negative. */
    DragCopyTarget (const std::vector<int>& draggedRows, int targetRow, int rowCount = 100);

    const std::map<int, int>& getMap() const noexcept { return map; }
    std::vector<int> getDestinations() const { return getDestinationRows (map); }

private:
    std::map<int, int> map;
};
} // namespace ui
