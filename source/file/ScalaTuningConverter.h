#pragma once

#include "data/TuningEntry.h"
#include "file/ScalaKeyboardMap.h"
#include "file/ScalaScale.h"

#include <array>
#include <optional>

namespace x48061_file
{
/** Lays a parsed Scala scale, with or without a keyboard map, over the 128
    notes of a user scale or the 12 pitch classes of a user octave, and encodes
    pitches in semitones as tuning entries. Single precision throughout. */
class ScalaTuningConverter
{
public:
    using ScaleEntries = std::array<x48061_data::TuningEntry, 128>;
    using OctaveEntries = std::array<x48061_data::TuningEntry, 12>;

    /** Without a map the scale starts at MIDI note 0 with its 1/1. Empty when
        the map names a degree beyond the scale or a pitch is not a number. */
    static std::optional<ScaleEntries> toScale (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** Without a map pitch class 0 (C) is the scale's 1/1. */
    static std::optional<OctaveEntries> toOctave (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** Below 0 the note is 00 00 00; from 127.5 up it stays at 127 with the
        fraction 8028 (the pitch 127.49). */
    static x48061_data::TuningEntry encodeScalePitch (float semitones);

    /** Limited to -12.5 to 23.49 semitones above C; the semitone is stored as
        7-bit two's complement below a positive fraction. */
    static x48061_data::TuningEntry encodeOctavePitch (float semitones);

private:
    static float unmappedPitch (const ScalaScale& scale, int key);
    static std::optional<float> mappedPitch (const ScalaScale& scale, const ScalaKeyboardMap& map, int steps);
    static x48061_data::TuningEntry makeEntry (int semitone, int fraction);
};
} // namespace x48061_file
