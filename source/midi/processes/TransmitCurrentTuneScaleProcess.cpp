/*
 * Sends one tuning scale in a single, non-cancelable attempt on the channel the base class found.
 * Edits made to the source before the run are sent too, as it is held by reference.
 */
#include "midi/processes/TransmitCurrentTuneScaleProcess.h"

#include "midi/live/CurrentTuneScaleTransmitter.h"

namespace x48061_midi
{
TransmitCurrentTuneScaleProcess::TransmitCurrentTuneScaleProcess (const x48061_data::TuneScaleData& sourceRecord)
    : TessarineCommunicationProcess ("ConnectionTransmitCurrentTuneScaleTitle", "CommunicationProcessTransmitCurrentTuneScale", false), source (sourceRecord)
{
}

int TransmitCurrentTuneScaleProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto result = CurrentTuneScaleTransmitter (midi, channel).transmit (source);
    return result != 0 ? reportError (result) : 0;
}
} // namespace x48061_midi
