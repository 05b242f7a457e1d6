#pragma once

#include "midi/engine/MidiCommunicationTask.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
/** Receives one user tuning from the synthesizer. */
template <typename Traits>
class TuningDataReceiver : public MidiCommunicationTask
{
public:
    using Record = typename Traits::Record;
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Asks for one dump by its number; 0 with the record in getReceived(), else 3, 5 or 8. */
    int receive (int number)
    {
        AnalyzedInformation reply;
        const auto request = (SysExGenerator (channel).*Traits::createDumpRequest) (number);
        const auto result = receiveDump (request, Traits::dumpKind, number & 0x7F, reply);

        // The synthesizer sends only the block: the information stays empty.
        if (result == 0)
            received.setBlock (reply.data.data(), reply.data.size());

        return result;
    }

    const Record& getReceived() const noexcept { return received; }

private:
    Record received;
};
} // namespace x48061_midi
