#pragma once

#include "midi/engine/ExchangeRetries.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Writes one user tuning into the synthesizer. The scale and the octave
    process differ only in their record, their transmitter and their texts. */
template <typename Record, typename Transmitter>
class TuningTransmitProcess : public TessarineCommunicationProcess
{
protected:
    TuningTransmitProcess (int tuningNumber, const Record& sourceRecord, const char* titleKey, const char* statusKey)
        : TessarineCommunicationProcess (titleKey, statusKey, false), number (tuningNumber), source (sourceRecord)
    {
    }

private:
    int runSteps (CBWXMidi& midi, int channel) override
    {
        // Sent again while refused, lost or broken: a repeated dump does no harm.
        const auto result = ExchangeRetries::run (ExchangeRetries::tuningRetries, [this] { return isCanceled(); },
                                                  [&] { return Transmitter (midi, channel).transmit (number, source); });
        return result != 0 ? reportError (result) : 0;
    }

    int number;
    const Record& source;
};
} // namespace x48061_midi
