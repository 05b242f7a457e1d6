#pragma once

#include "data/actions/ProgramSlotAction.h"

namespace x48061_action
{
/** Puts the initial program block into a library program; its information
    stays. */
class InitializeProgramDataAction : public ProgramSlotAction
{
public:
    explicit InitializeProgramDataAction (int programIndex) : ProgramSlotAction (programIndex) {}

    bool perform() override;
    int getSizeInUnits() override { return 500; }
};
} // namespace x48061_action
