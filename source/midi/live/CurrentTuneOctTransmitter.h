#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/live/CurrentTuningTransmitter.h"

namespace x48061_midi
{
/** Sends a tuning octave to the synthesizer's current octave tuning. */
using CurrentTuneOctTransmitter = CurrentTuningTransmitter<TuneOctMidiTraits>;
} // namespace x48061_midi
