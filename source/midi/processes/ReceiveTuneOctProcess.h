#pragma once

#include "data/records/TuneOctData.h"
#include "midi/processes/TuningReceiveProcess.h"
#include "midi/engine/TuneOctDataReceiver.h"

namespace x48061_midi
{
/** Receives one user tuning octave into a target record. */
class ReceiveTuneOctProcess : public TuningReceiveProcess<x48061_data::TuneOctData, TuneOctDataReceiver>
{
public:
    ReceiveTuneOctProcess (int tuningNumber, x48061_data::TuneOctData& targetRecord)
        : TuningReceiveProcess (tuningNumber, targetRecord, "ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave")
    {
    }
};
} // namespace x48061_midi
