/*
 * Changes the tuning code without a backup, since the constructor received the earlier program.
 */
#include "data/actions/SetProgramTuningAction.h"

namespace x48061_action
{
bool SetProgramTuningAction::perform()
{
    beginChange().setProgramTuningCode (newTuningCode);
    enterStateAfter();
    return true;
}
} // namespace x48061_action
