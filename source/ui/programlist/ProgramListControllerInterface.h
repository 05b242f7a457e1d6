#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ui
{
/** What the program list asks of its controller: turning the selection into
    the current program, and carrying out drops. */
class ProgramListControllerInterface
{
public:
    virtual ~ProgramListControllerInterface() = default;

    /** The selected-program status has just been set from the list. */
    virtual void selectionChanged() = 0;
    /** As selectionChanged(), but a single selected program is announced and
        sent again even when it already is the current one. */
    virtual void reselectCurrentProgram() = 0;
    /** newOrder[r] is the program that is to end up in slot r. */
    virtual void dragInsert (const std::vector<int>& newOrder) = 0;
    /** Destination slot to source slot. */
    virtual void dragCopy (const std::map<int, int>& map) = 0;
    /** Destination slot to coded preset program. */
    virtual void dragCopyPreset (const std::map<int, std::uint16_t>& map) = 0;
};
} // namespace ui
