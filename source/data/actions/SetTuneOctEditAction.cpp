/*
 * Writes a snapshot of the octave edit buffer into the library slot, entry by entry, then back
 * into the edit buffer.
 */
#include "data/actions/SetTuneOctEditAction.h"

namespace x48061_action
{
// The buffer is copied here, so edits must be in it before the action is built; later ones do not
// alter a redo.
SetTuneOctEditAction::SetTuneOctEditAction (int octaveSlot)
    : TuningSlotAction (octaveSlot), entries (x48061_data::CurrentTuneOctData::getInstance().getEditBuffer())
{
}

bool SetTuneOctEditAction::perform()
{
    auto& target = beginChange();

    for (int i = 0; i < (int) entries.size(); ++i)
        target.setEntry (i, entries[(size_t) i]);

    x48061_data::CurrentTuneOctData::getInstance().setEditBuffer (entries);
    enterStateAfter();
    return true;
}
} // namespace x48061_action
