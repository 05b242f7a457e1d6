#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/engine/TuningDataTransmitter.h"

namespace x48061_midi
{
/** Writes one user tuning octave into the synthesizer's memory. */
using TuneOctDataTransmitter = TuningDataTransmitter<TuneOctMidiTraits>;
} // namespace x48061_midi
