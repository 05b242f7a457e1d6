#pragma once

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/MidiCommunicationTask.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
/** Sends a user tuning to the synthesizer's current tuning of its kind. */
template <typename Traits>
class CurrentTuningTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends record; 0 on Ack, 6 on Nak, 8 on a broken reply, 3 without answer. */
    int transmit (const typename Traits::Record& record)
    {
        return transmitDump ((SysExGenerator (channel).*Traits::createCurrentDump) (record), ExchangeTimeouts::getCurrentTransmitMs());
    }
};
} // namespace x48061_midi
