/*
 * Assigns consecutive rows to the codes from the target row on, in drag order.
 */
#include "ui/drag/DragCopyPreset.h"

#include <algorithm>

namespace ui
{
DragCopyPreset::DragCopyPreset (const std::vector<std::uint16_t>& presetCodes, int targetRow, int rowCount)
{
    if (targetRow < 0)
        return;

    // Three codes on row 98 of 100 give 2; a target past the end maps nothing.
    const auto count = std::min ((int) presetCodes.size(), rowCount - targetRow);

    for (int j = 0; j < count; ++j)
        map[targetRow + j] = presetCodes[(size_t) j];
}
} // namespace ui
