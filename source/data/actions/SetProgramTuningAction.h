#pragma once

#include "data/actions/ProgramSlotAction.h"

namespace x48061_action
{
/** Sets the microtuning code of a library program; undo restores the program
    as it was when the action was built. */
class SetProgramTuningAction : public ProgramSlotAction
{
public:
    SetProgramTuningAction (int programIndex, uint8_t newTuningCode, const x48061_data::ProgramData& programBefore)
        : ProgramSlotAction (programIndex, programBefore), newTuningCode (newTuningCode)
    {
    }

    bool perform() override;
    int getSizeInUnits() override { return 502; }

private:
    const uint8_t newTuningCode;
};
} // namespace x48061_action
