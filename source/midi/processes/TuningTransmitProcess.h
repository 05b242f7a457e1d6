#pragma once

#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/TuningDataTransmitter.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Writes one user tuning into the synthesizer. */
template <typename Traits>
class TuningTransmitProcess : public TessarineCommunicationProcess
{
public:
    using Record = typename Traits::Record;

    TuningTransmitProcess (int tuningNumber, const Record& sourceRecord)
        : TessarineCommunicationProcess (Traits::writeTitleKey, Traits::writeStatusKey, false), number (tuningNumber), source (sourceRecord)
    {
    }

private:
    int runSteps (CBWXMidi& midi, int channel) override
    {
        // Sent again while refused, lost or broken: a repeated dump does no harm.
        const CommunicationRecord record (Traits::recordKind, number);
        const auto result = exchangeWithRetries (record, ExchangeRetries::tuningRetries,
                                                 [&] { return TuningDataTransmitter<Traits> (midi, channel).transmit (number, source); });
        return result != 0 ? reportRecordError (result, record) : 0;
    }

    // Its only record is taken or the write has failed.
    juce::String describeState() const override { return CommunicationRecord::describeWritten ({}); }

    int number;
    const Record& source;
};
} // namespace x48061_midi
