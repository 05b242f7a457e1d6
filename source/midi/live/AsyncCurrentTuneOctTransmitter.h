#pragma once

#include "midi/engine/TuneOctMidiTraits.h"
#include "midi/live/AsyncCurrentTuningTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the octave being edited to the synthesizer's edit buffer. */
using AsyncCurrentTuneOctTransmitter = AsyncCurrentTuningTransmitter<TuneOctMidiTraits>;
} // namespace x48061_midi
