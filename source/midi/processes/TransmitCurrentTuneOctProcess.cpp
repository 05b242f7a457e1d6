/*
 * Sends one tuning octave in a single, non-cancelable attempt on the channel the base class found.
 * The source is a reference, so it must stay alive until the run ends.
 */
#include "midi/processes/TransmitCurrentTuneOctProcess.h"

#include "midi/live/CurrentTuneOctTransmitter.h"

namespace x48061_midi
{
TransmitCurrentTuneOctProcess::TransmitCurrentTuneOctProcess (const x48061_data::TuneOctData& sourceRecord)
    : TessarineCommunicationProcess ("ConnectionTransmitCurrentTuneOctTitle", "CommunicationProcessTransmitCurrentTuneOct", false), source (sourceRecord)
{
}

int TransmitCurrentTuneOctProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto result = CurrentTuneOctTransmitter (midi, channel).transmit (source);
    return result != 0 ? reportError (result) : 0;
}
} // namespace x48061_midi
