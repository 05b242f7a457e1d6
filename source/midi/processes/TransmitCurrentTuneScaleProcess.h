#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/processes/TransmitCurrentTuningProcess.h"

namespace x48061_midi
{
/** Sends a tuning scale to the synthesizer's current scale tuning. */
using TransmitCurrentTuneScaleProcess = TransmitCurrentTuningProcess<TuneScaleMidiTraits>;
} // namespace x48061_midi
