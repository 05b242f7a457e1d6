/*
 * Converts between a stored semitone with an upward fraction and a shown note with signed cents; a
 * round trip works only if the note is written with the shifted flag that belongs to the cents.
 */
#include "ui/tuning/TuningEntryDisplay.h"

#include "data/records/TuneOctData.h"

namespace x48061_ui
{
using x48061_data::TuningEntry;

TuningEntryDisplay::Shown TuningEntryDisplay::show (const TuningEntry& entry, Kind kind)
{
    const auto cents = TuningEntry::centsFromFraction (entry.getFraction());
    const auto shifted = cents >= 50;
    const auto semitone = kind == Kind::octave ? x48061_data::TuneOctData::relativeSemitoneFromByte (entry.semitone)
                                               : (entry.semitone & 0x7F);

    return { semitone + (shifted ? 1 : 0), shifted ? cents - 100 : cents, shifted };
}

void TuningEntryDisplay::writeNote (TuningEntry& entry, int note, bool shifted, Kind kind)
{
    if (kind == Kind::octave)
    {
        // The mask stores negative offsets in 7 bits: -1 becomes 0x7F, and so does a shifted 0. At
        // -12 nothing is subtracted, because -13 lies below the range.
        entry.semitone = (uint8_t) ((note - ((shifted && note >= -11) ? 1 : 0)) & 0x7F);
        return;
    }

    const auto noteNumber = note & 0x7F;
    entry.semitone = (uint8_t) (noteNumber - ((shifted && noteNumber != 0) ? 1 : 0));
}

bool TuningEntryDisplay::writeCents (TuningEntry& entry, int cents)
{
    const auto shifted = cents < 0;
    entry.setFraction (TuningEntry::fractionFromCents (shifted ? cents + 100 : cents));
    return shifted;
}
} // namespace x48061_ui
