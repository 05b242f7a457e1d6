/*
 * Connects the generic tuning editor to the library's scale slots and to live transmission, and
 * loads templates covering the whole keyboard. A template goes into the edit buffer first and from
 * there into the library through an undoable action.
 */
#include "data/current/CurrentTuneScaleData.h"

#include "data/library/DataCenter.h"
#include "data/actions/SetTuneScaleEditAction.h"
#include "data/actions/TransactionNames.h"
#include "data/records/TuningTemplates.h"

namespace x48061_data
{
TuneScaleData& CurrentTuneScaleData::getLibrarySlot (int index)
{
    return DataCenter::getInstance().getLibrary().getTuneScale (index);
}

// Selected slots 6 to 11 name scales 0 to 5, lower slots scale 0; higher
// slots reach the fallback scale with a diagnostic line.
int CurrentTuneScaleData::getLibraryIndexForSelectedSlot (int selectedSlot) const
{
    return selectedSlot < SelectedTuningSlot::firstScaleSlot ? 0 : selectedSlot - SelectedTuningSlot::firstScaleSlot;
}

void CurrentTuneScaleData::transmit (const TuneScaleData& scale)
{
    LiveTransmission::transmitCurrentTuneScale (scale);
}
void CurrentTuneScaleData::applyScaleTemplate (int index)
{
    // Checked before anything is touched, so a wrong index leaves the edit buffer, the library and
    // the undo history as they were.
    if (! x48061_data::TuningTemplates::isValidIndex (index))
    {
        IndexDiagnostics::print ("Preset Numbre is invalid:%03d\n", index);
        return;
    }

    TuneScaleData templateScale;
    // The temporary record decodes the raw template block into entries that can be copied note by
    // note.
    templateScale.setBlock (x48061_data::TuningTemplates::getTemplate (index).data(), TuneScaleData::blockSize);

    // The edit buffer must be complete before the action below is built, because its constructor
    // copies it.
    for (int note = 0; note < numEntries; ++note)
        setEditEntry (note, templateScale.getEntry (note));

    const auto selectedSlot = SelectedTuningSlot::getInstance().getSlot();
    // The selection counts octaves and scales together, so the offset is removed: slot 8 gives
    // scale 2, while octave slot 3 gives scale 0.
    const auto scaleSlot = selectedSlot < SelectedTuningSlot::firstScaleSlot ? 0 : selectedSlot - SelectedTuningSlot::firstScaleSlot;

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneScale);
    // Perform also writes the entries back to the edit buffer, but sends nothing and calls no
    // observers itself.
    undoManager.perform (new x48061_action::SetTuneScaleEditAction (scaleSlot));
}
} // namespace x48061_data
