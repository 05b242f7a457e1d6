/*
 * Binds the shared tuning write to the scale record and its transmitter, adding only the two text
 * keys. The base keeps a reference, so the record must stay alive until the process ends.
 */
#pragma once

#include "data/TuneScaleData.h"
#include "midi/TuningTransmitProcess.h"
#include "midi/TuneScaleDataTransmitter.h"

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
