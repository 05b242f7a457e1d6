#pragma once

#include "midi/engine/TuneScaleMidiTraits.h"
#include "midi/engine/TuningDataReceiver.h"

namespace x48061_midi
{
/** Receives one user tuning scale from the synthesizer. */
using TuneScaleDataReceiver = TuningDataReceiver<TuneScaleMidiTraits>;
} // namespace x48061_midi
