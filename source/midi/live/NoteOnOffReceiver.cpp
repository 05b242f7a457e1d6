#include "midi/live/NoteOnOffReceiver.h"

namespace x48061_midi
{
NoteOnOffReceiver::NoteOnOffReceiver (Owner& ownerToAsk) : owner (ownerToAsk)
{
}

bool NoteOnOffReceiver::isPitchClassShown (int note) const
{
    // An octave tuning repeats in every octave; a scale shows only the displayed octave.
    if (owner.getSelectedTuning() < 6)
        return true;

    const auto firstNote = 12 * owner.getDisplayedOctave();
    return note >= firstNote && note < firstNote + 12;
}
} // namespace x48061_midi
