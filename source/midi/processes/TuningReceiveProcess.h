/*
 * Asks for one numbered tuning, once and without retries, and copies it into the caller's record
 * only when the exchange returned 0. The traits supply the record type, texts and record kind.
 */
#pragma once

#include "midi/engine/TuningDataReceiver.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Receives one user tuning into a target record. */
template <typename Traits>
class TuningReceiveProcess : public TessarineCommunicationProcess
{
public:
    using Record = typename Traits::Record;

    TuningReceiveProcess (int tuningNumber, Record& targetRecord)
        : TessarineCommunicationProcess (Traits::receiveTitleKey, Traits::receiveStatusKey, false), number (tuningNumber), target (targetRecord)
    {
    }

    /** Assignment carries the block only; a received tuning has no information. */
    static void storeReceived (Record& slot, const Record& received)
    {
        slot = received;
        // Must follow the assignment, which leaves the slot's earlier information in place;
        // otherwise the old text would describe the new tuning.
        slot.setInformation ({});
    }

private:
    int runSteps (CBWXMidi& midi, int channel) override
    {
        TuningDataReceiver<Traits> receiver (midi, channel);
        const auto result = receiver.receive (number);

        if (result != 0)
            return reportRecordError (result, CommunicationRecord (Traits::recordKind, number));

        storeReceived (target, receiver.getReceived());
        return 0;
    }

    juce::String describeState() const override { return CommunicationRecord::describeLibraryUnchanged(); }

    int number;
    // The caller's own record, written during run(), so it must outlive the process's run.
    Record& target;
};
} // namespace x48061_midi
