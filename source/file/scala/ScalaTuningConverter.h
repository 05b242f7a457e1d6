#pragma once

#include "data/records/TuningEntry.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

#include <array>
#include <optional>

namespace x48061_file
{
/** Lays a parsed Scala scale, with or without a keyboard map, over the 128
    notes of a user scale or the 12 pitch classes of a user octave, and encodes
    pitches in semitones as tuning entries (in single precision, as the
    instrument's own tools do). */
class ScalaTuningConverter
{
public:
    using ScaleEntries = std::array<x48061_data::TuningEntry, 128>;
    using OctaveEntries = std::array<x48061_data::TuningEntry, 12>;

    /** Every key at the pitch the scale and map give it (see ScalaKeyLayout);
        keys the map does not retune or leaves unmapped are 00 00 00, and so is
        every key of a scale without pitches. Empty when the map's reference
        note is unmapped or a pitch is not a number. */
    static std::optional<ScaleEntries> toScale (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** The twelve keys from middle C, as pitches above that C; an unmapped key
        keeps its equal-tempered pitch. Without a map pitch class C is the
        scale's 1/1. Empty in the same cases as toScale. */
    static std::optional<OctaveEntries> toOctave (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** Below 0 the note is 00 00 00; from 127.5 up it stays at 127 with the
        fraction 8028 (the pitch 127.49). */
    static x48061_data::TuningEntry encodeScalePitch (float semitones);

    /** Limited to -12.5 to 23.49 semitones above C; the semitone is stored as
        7-bit two's complement below a positive fraction. */
    static x48061_data::TuningEntry encodeOctavePitch (float semitones);

private:
    static x48061_data::TuningEntry makeEntry (int semitone, int fraction);
};
} // namespace x48061_file
