/*
 * Writes a snapshot of the scale edit buffer into the library slot, entry by entry, then back into
 * the edit buffer.
 */
#include "data/actions/SetTuneScaleEditAction.h"

namespace x48061_action
{
// The buffer is copied here, so edits must be in it before the action is built; later ones do not
// alter a redo.
SetTuneScaleEditAction::SetTuneScaleEditAction (int scaleSlot)
    : TuningSlotAction (scaleSlot), entries (x48061_data::CurrentTuneScaleData::getInstance().getEditBuffer())
{
}

bool SetTuneScaleEditAction::perform()
{
    auto& target = beginChange();

    for (int i = 0; i < (int) entries.size(); ++i)
        target.setEntry (i, entries[(size_t) i]);

    x48061_data::CurrentTuneScaleData::getInstance().setEditBuffer (entries);
    enterStateAfter();
    return true;
}
} // namespace x48061_action
