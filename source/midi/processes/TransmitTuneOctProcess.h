#pragma once

#include "data/records/TuneOctData.h"
#include "midi/processes/TuningTransmitProcess.h"
#include "midi/engine/TuneOctDataTransmitter.h"

namespace x48061_midi
{
/** Writes one user tuning octave into the synthesizer. */
class TransmitTuneOctProcess : public TuningTransmitProcess<x48061_data::TuneOctData, TuneOctDataTransmitter>
{
public:
    TransmitTuneOctProcess (int tuningNumber, const x48061_data::TuneOctData& sourceRecord)
        : TuningTransmitProcess (tuningNumber, sourceRecord, "ConnectionWriteTuneOctTitle", "CommunicationProcessWriteSelectedOctave")
    {
    }
};
} // namespace x48061_midi
