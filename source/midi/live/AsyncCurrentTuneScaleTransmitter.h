#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/live/AsyncCurrentTuningTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the scale being edited to the synthesizer's edit buffer. */
using AsyncCurrentTuneScaleTransmitter = AsyncCurrentTuningTransmitter<TuneScaleMidiTraits>;
} // namespace x48061_midi
