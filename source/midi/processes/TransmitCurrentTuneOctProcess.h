#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/processes/TransmitCurrentTuningProcess.h"

namespace x48061_midi
{
/** Sends a tuning octave to the synthesizer's current octave tuning. */
using TransmitCurrentTuneOctProcess = TransmitCurrentTuningProcess<TuneOctMidiTraits>;
} // namespace x48061_midi
