#pragma once

#include "data/actions/ProgramSlotAction.h"

namespace x48061_action
{
/** Renames a library program; undo restores the program as it was when the
    action was built. */
class SetProgramNameAction : public ProgramSlotAction
{
public:
    SetProgramNameAction (int programIndex, const juce::String& newName, const x48061_data::ProgramData& programBefore)
        : ProgramSlotAction (programIndex, programBefore), newName (newName)
    {
    }

    bool perform() override;
    int getSizeInUnits() override { return 520; }

private:
    const juce::String newName;
};
} // namespace x48061_action
