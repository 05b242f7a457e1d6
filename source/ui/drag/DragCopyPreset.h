#pragma once

#include "ui/drag/DragDestinations.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ui
{
/** Where dropped preset programs go: onto the rows from the target row on, as
    many as fit above the end of the list. A map from destination row to coded
    preset program (see PresetDataDragItem), ordered by destination. */
class DragCopyPreset
{
public:
    /** An empty map when targetRow is negative. */
    DragCopyPreset (const std::vector<std::uint16_t>& presetCodes, int targetRow, int rowCount = 100);

    const std::map<int, std::uint16_t>& getMap() const noexcept { return map; }
    std::vector<int> getDestinations() const { return getDestinationRows (map); }

private:
    std::map<int, std::uint16_t> map;
};
} // namespace ui
