/*
 * Writes one octave tuning under a given number in a single exchange. The transmitter does the
 * sending, and its nonzero result is turned by reportError into the value the process returns.
 */
#include "midi/TransmitTuneOctProcess.h"

#include "midi/TuneOctDataTransmitter.h"

namespace x48061_midi
{
TransmitTuneOctProcess::TransmitTuneOctProcess (int tuningNumber, const x48061_data::TuneOctData& sourceRecord)
    : TessarineCommunicationProcess ("ConnectionWriteTuneOctTitle", "CommunicationProcessWriteSelectedOctave", false), number (tuningNumber), source (sourceRecord)
{
}

int TransmitTuneOctProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto result = TuneOctDataTransmitter (midi, channel).transmit (number, source);
    return result != 0 ? reportError (result) : 0;
}
} // namespace x48061_midi
