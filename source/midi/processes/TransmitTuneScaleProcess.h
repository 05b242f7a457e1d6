#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/processes/TuningTransmitProcess.h"

namespace x48061_midi
{
/** Writes one user tuning scale into the synthesizer. */
using TransmitTuneScaleProcess = TuningTransmitProcess<TuneScaleMidiTraits>;
} // namespace x48061_midi
