#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/processes/TuningReceiveProcess.h"
#include "midi/engine/TuneScaleDataReceiver.h"

namespace x48061_midi
{
/** Receives one user tuning scale into a target record. */
class ReceiveTuneScaleProcess : public TuningReceiveProcess<x48061_data::TuneScaleData, TuneScaleDataReceiver>
{
public:
    ReceiveTuneScaleProcess (int tuningNumber, x48061_data::TuneScaleData& targetRecord)
        : TuningReceiveProcess (tuningNumber, targetRecord, "ConnectionReceiveTuneScaleTitle", "CommunicationProcessReceiveSelectedScale")
    {
    }
};
} // namespace x48061_midi
