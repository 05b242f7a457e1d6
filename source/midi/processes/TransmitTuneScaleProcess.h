#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/processes/TuningTransmitProcess.h"
#include "midi/engine/TuneScaleDataTransmitter.h"

namespace x48061_midi
{
/** Writes one user tuning scale into the synthesizer. */
class TransmitTuneScaleProcess : public TuningTransmitProcess<x48061_data::TuneScaleData, TuneScaleDataTransmitter>
{
public:
    TransmitTuneScaleProcess (int tuningNumber, const x48061_data::TuneScaleData& sourceRecord)
        : TuningTransmitProcess (tuningNumber, sourceRecord, "ConnectionWriteTuneScaleTitle", "CommunicationProcessWriteSelectedScale")
    {
    }
};
} // namespace x48061_midi
