#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/engine/MidiCommunicationTask.h"

namespace x48061_midi
{
/** Sends a tuning scale to the synthesizer's current scale tuning. */
class CurrentTuneScaleTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends record; 0 on Ack, 6 on Nak, 8 on a broken reply, 3 without answer. */
    int transmit (const x48061_data::TuneScaleData& record);
};
} // namespace x48061_midi
