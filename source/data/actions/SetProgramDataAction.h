#pragma once

#include "data/actions/ProgramSlotAction.h"

namespace x48061_action
{
/** Replaces a library program (block and information) with a given one. */
class SetProgramDataAction : public ProgramSlotAction
{
public:
    SetProgramDataAction (int programIndex, const x48061_data::ProgramData& newProgram)
        : ProgramSlotAction (programIndex), newProgram (newProgram)
    {
    }

    bool perform() override;
    int getSizeInUnits() override { return 996; }

private:
    const x48061_data::ProgramData newProgram;
};
} // namespace x48061_action
