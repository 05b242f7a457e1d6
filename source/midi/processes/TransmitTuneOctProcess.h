#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/processes/TuningTransmitProcess.h"

namespace x48061_midi
{
/** Writes one user tuning octave into the synthesizer. */
using TransmitTuneOctProcess = TuningTransmitProcess<TuneOctMidiTraits>;
} // namespace x48061_midi
