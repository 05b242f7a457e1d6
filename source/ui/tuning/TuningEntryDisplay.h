#pragma once

#include "data/records/TuningEntry.h"

namespace x48061_ui
{
/** How the tuning editor shows a tuning entry as a note value and a cent
    value of -50 to 49, and how values typed or dragged are written back.
    An entry of 50 cents or more is shown one semitone higher with negative
    cents ("shifted"), so that every pitch has one note and a cent offset
    around it. */
class TuningEntryDisplay
{
public:
    enum class Kind
    {
        octave, ///< semitone as 7-bit two's complement, -12 to 23
        scale   ///< semitone as MIDI note number 0 to 127
    };

    struct Shown
    {
        int note = 0;
        int cents = 0;
        bool shifted = false;

        bool operator== (const Shown&) const = default;
    };

    static Shown show (const x48061_data::TuningEntry& entry, Kind kind);

    /** The semitone byte for a note value, one lower when the entry is shown shifted. */
    static void writeNote (x48061_data::TuningEntry& entry, int note, bool shifted, Kind kind);

    /** The fraction bytes for a cent value of -50 to 49; returns whether the
        entry is now shown shifted (negative cents). */
    static bool writeCents (x48061_data::TuningEntry& entry, int cents);

    static int getLowestNote (Kind kind) noexcept { return kind == Kind::octave ? -12 : 0; }
    static int getHighestNote (Kind kind) noexcept { return kind == Kind::octave ? 23 : 127; }
    static constexpr int lowestCents = -50;
    static constexpr int highestCents = 49;
};
} // namespace x48061_ui
