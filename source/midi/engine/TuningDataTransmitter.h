#pragma once

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/MidiCommunicationTask.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
/** Writes one user tuning into the synthesizer's memory. */
template <typename Traits>
class TuningDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends record as dump number; 0 on Ack, 6 on Nak, 8 on a broken reply, 3 without answer. */
    int transmit (int number, const typename Traits::Record& record)
    {
        return transmitDump ((SysExGenerator (channel).*Traits::createDump) (number, record), ExchangeTimeouts::getTransmitMs());
    }
};
} // namespace x48061_midi
