#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/engine/TuningDataReceiver.h"

namespace x48061_midi
{
/** Receives one user tuning octave from the synthesizer. */
using TuneOctDataReceiver = TuningDataReceiver<TuneOctMidiTraits>;
} // namespace x48061_midi
