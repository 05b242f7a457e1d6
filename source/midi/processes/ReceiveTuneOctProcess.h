#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/processes/TuningReceiveProcess.h"

namespace x48061_midi
{
/** Receives one user tuning octave into a target record. */
using ReceiveTuneOctProcess = TuningReceiveProcess<TuneOctMidiTraits>;
} // namespace x48061_midi
