#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/processes/TuningReceiveProcess.h"

namespace x48061_midi
{
/** Receives one user tuning scale into a target record. */
using ReceiveTuneScaleProcess = TuningReceiveProcess<TuneScaleMidiTraits>;
} // namespace x48061_midi
