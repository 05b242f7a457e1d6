/*
 * Overwrites one library program after backing it up for undo.
 */
#include "data/SetProgramDataAction.h"

namespace x48061_action
{
bool SetProgramDataAction::perform()
{
    beginChangeWithBackup() = newProgram;
    setModified();
    return true;
}
} // namespace x48061_action
