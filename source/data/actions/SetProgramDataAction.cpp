/*
 * Overwrites the program through the reference returned after its backup was taken.
 */
#include "data/actions/SetProgramDataAction.h"

namespace x48061_action
{
bool SetProgramDataAction::perform()
{
    beginChangeWithBackup() = newProgram;
    enterStateAfter();
    return true;
}
} // namespace x48061_action
