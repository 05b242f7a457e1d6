#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/live/CurrentTuningTransmitter.h"

namespace x48061_midi
{
/** Sends a tuning scale to the synthesizer's current scale tuning. */
using CurrentTuneScaleTransmitter = CurrentTuningTransmitter<TuneScaleMidiTraits>;
} // namespace x48061_midi
