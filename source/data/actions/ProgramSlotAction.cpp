/*
 * Hands derived actions a writable reference to their program, and on undo assigns the kept copy
 * over it before the state goes back.
 */
#include "data/actions/ProgramSlotAction.h"

namespace x48061_action
{
bool ProgramSlotAction::undo()
{
    getLibrary().getProgram (programIndex) = programToRestore;
    returnToStateBefore();
    return true;
}

// Takes no copy, so it suits only actions that gave programBefore to the constructor.
x48061_data::ProgramData& ProgramSlotAction::beginChange()
{
    rememberStateBefore();
    return getLibrary().getProgram (programIndex);
}

x48061_data::ProgramData& ProgramSlotAction::beginChangeWithBackup()
{
    auto& target = beginChange();
    programToRestore = target;
    return target;
}
} // namespace x48061_action
