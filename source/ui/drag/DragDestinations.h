#pragma once

#include <vector>

namespace ui
{
/** The destination rows of a drop map (destination row to source), ascending. */
template <typename DropMap>
std::vector<int> getDestinationRows (const DropMap& map)
{
    std::vector<int> destinations;

    for (const auto& entry : map)
        destinations.push_back (entry.first);

    return destinations;
}
} // namespace ui
