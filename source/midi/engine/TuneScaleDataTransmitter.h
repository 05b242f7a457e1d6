#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/engine/TuningDataTransmitter.h"

namespace x48061_midi
{
/** Writes one user tuning scale into the synthesizer's memory. */
using TuneScaleDataTransmitter = TuningDataTransmitter<TuneScaleMidiTraits>;
} // namespace x48061_midi
