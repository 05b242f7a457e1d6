#pragma once

#include "data/records/ProgramData.h"
#include "midi/engine/MidiCommunicationTask.h"

namespace x48061_midi
{
/** Sends a program to the synthesizer's edit buffer, so that it can be played. */
class CurrentProgramTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends record; 0 on Ack, 6 on Nak, 8 on a broken reply, 3 without answer. */
    int transmit (const x48061_data::ProgramData& record);
};
} // namespace x48061_midi
