/*
 * Renames one program without a backup, since construction supplied the undo copy.
 */
#include "data/SetProgramNameAction.h"

namespace x48061_action
{
bool SetProgramNameAction::perform()
{
    beginChange().setName (newName);
    setModified();
    return true;
}
} // namespace x48061_action
