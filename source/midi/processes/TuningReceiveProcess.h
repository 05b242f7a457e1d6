#pragma once

#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Receives one user tuning into a target record. The scale and the octave
    process differ only in their record, their receiver and their texts. */
template <typename Record, typename Receiver>
class TuningReceiveProcess : public TessarineCommunicationProcess
{
public:
    /** Assignment carries the block only; a received tuning has no information. */
    static void storeReceived (Record& slot, const Record& received)
    {
        slot = received;
        slot.setInformation ({});
    }

protected:
    TuningReceiveProcess (int tuningNumber, Record& targetRecord, const char* titleKey, const char* statusKey)
        : TessarineCommunicationProcess (titleKey, statusKey, false), number (tuningNumber), target (targetRecord)
    {
    }

private:
    int runSteps (CBWXMidi& midi, int channel) override
    {
        Receiver receiver (midi, channel);
        const auto result = receiver.receive (number);

        if (result != 0)
            return reportError (result);

        storeReceived (target, receiver.getReceived());
        return 0;
    }

    int number;
    Record& target;
};
} // namespace x48061_midi
