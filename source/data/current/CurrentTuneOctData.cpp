/*
 * Connects the generic tuning editor to the library's octave slots and to live transmission, and
 * derives an octave from a full-keyboard template. Applying a template fills the edit buffer,
 * commits it through an undoable action and then notifies.
 */
#include "data/current/CurrentTuneOctData.h"

#include "data/library/DataCenter.h"
#include "data/actions/SetTuneOctEditAction.h"
#include "data/actions/TransactionNames.h"
#include "data/records/TuningTemplates.h"

namespace x48061_data
{
TuneOctData& CurrentTuneOctData::getLibrarySlot (int index)
{
    return DataCenter::getInstance().getLibrary().getTuneOct (index);
}

// Selected slots 0 to 5 name octaves 0 to 5, any other slot octave 0.
int CurrentTuneOctData::getLibraryIndexForSelectedSlot (int selectedSlot) const
{
    return juce::isPositiveAndBelow (selectedSlot, SelectedTuningSlot::numOctaveSlots) ? selectedSlot : 0;
}

void CurrentTuneOctData::transmit (const TuneOctData& octave)
{
    LiveTransmission::transmitCurrentTuneOct (octave);
}
void CurrentTuneOctData::applyOctaveTemplate (int index)
{
    if (! x48061_data::TuningTemplates::isValidIndex (index))
    {
        IndexDiagnostics::print ("Preset Numbre is invalid:%03d\n", index);
        return;
    }

    // A template has the layout of a scale block, so a temporary scale record is used to decode
    // it.
    TuneScaleData templateScale;
    templateScale.setBlock (x48061_data::TuningTemplates::getTemplate (index).data(), TuneScaleData::blockSize);

    for (int pitchClass = 0; pitchClass < numEntries; ++pitchClass)
    {
        auto entry = templateScale.getEntry (60 + pitchClass);
        // Turns an absolute key into an offset from key 60: semitone 55 gives -5, and 86 gives 26,
        // which the loop folds to 14. The allowed range spans 36 semitones, so steps of 12 cannot
        // jump over it.
        auto semitone = entry.semitone - 60;

        // Fold into the range that an octave entry can hold.
        while (semitone < -12 || semitone > 23)
            semitone += semitone < -12 ? 12 : -12;

        // Negative offsets are kept as 7-bit two's complement: -5 becomes 123 and -12 becomes 116.
        entry.semitone = (uint8_t) (semitone & 0x7F);
        setEditEntry (pitchClass, entry);
    }

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneOct);
    // Built only after the loop, because its constructor copies the edit buffer.
    undoManager.perform (new x48061_action::SetTuneOctEditAction (SelectedTuningSlot::getInstance().getSlot()));

    // Must follow perform, since it sends the library octave and not the edit buffer.
    notifyCurrentTuneOct();
}
} // namespace x48061_data
