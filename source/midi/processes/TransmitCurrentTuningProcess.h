/*
 * Sends one tuning record in a single attempt, with the traits choosing the record type, the texts
 * and the transmitter.
 */
#pragma once

#include "midi/live/CurrentTuningTransmitter.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Sends a user tuning to the synthesizer's current tuning of its kind. */
template <typename Traits>
class TransmitCurrentTuningProcess : public TessarineCommunicationProcess
{
public:
    explicit TransmitCurrentTuningProcess (const typename Traits::Record& sourceRecord)
        : TessarineCommunicationProcess (Traits::transmitCurrentTitleKey, Traits::transmitCurrentStatusKey, false), source (sourceRecord)
    {
    }

private:
    int runSteps (CBWXMidi& midi, int channel) override
    {
        const auto result = CurrentTuningTransmitter<Traits> (midi, channel).transmit (source);
        // Uses plain reportError(), so no record or state line is composed here for a failed send.
        return result != 0 ? reportError (result) : 0;
    }

    // Not a copy: the caller's record must outlive the run.
    const typename Traits::Record& source;
};
} // namespace x48061_midi
