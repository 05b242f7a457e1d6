/*
 * Hands out a pack's programs by reference. Indices 0 to 99 reach the array; any other is reported
 * and answered with the pack's own fallback program.
 */
#include "data/library/PresetData.h"

#include "data/records/IndexDiagnostics.h"

namespace x48061_data
{
ProgramData& PresetData::getProgram (int index)
{
    if (index >= 0 && index < numPrograms)
        return programs[(size_t) index];

    IndexDiagnostics::print ("Preset Program Number Error: %d\n", index);
    return fallbackProgram;
}

const ProgramData& PresetData::getProgram (int index) const
{
    return const_cast<PresetData*> (this)->getProgram (index);
}
} // namespace x48061_data
