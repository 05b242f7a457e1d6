/*
 * Writes one scale tuning under a given number in a single exchange. The transmitter does the
 * sending, and a nonzero result is passed to reportError, whose return value becomes that of the
 * process.
 */
#include "midi/TransmitTuneScaleProcess.h"

#include "midi/TuneScaleDataTransmitter.h"

namespace x48061_midi
{
TransmitTuneScaleProcess::TransmitTuneScaleProcess (int tuningNumber, const x48061_data::TuneScaleData& sourceRecord)
    : TessarineCommunicationProcess ("ConnectionWriteTuneScaleTitle", "CommunicationProcessWriteSelectedScale", false), number (tuningNumber), source (sourceRecord)
{
}

int TransmitTuneScaleProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto result = TuneScaleDataTransmitter (midi, channel).transmit (number, source);
    return result != 0 ? reportError (result) : 0;
}
} // namespace x48061_midi
