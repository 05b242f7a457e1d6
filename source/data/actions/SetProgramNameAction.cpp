/*
 * Renames without a backup, since the constructor already received the earlier program.
 */
#include "data/actions/SetProgramNameAction.h"

namespace x48061_action
{
bool SetProgramNameAction::perform()
{
    beginChange().setName (newName);
    enterStateAfter();
    return true;
}
} // namespace x48061_action
