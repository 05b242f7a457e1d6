#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/engine/MidiCommunicationTask.h"

namespace x48061_midi
{
/** Writes one user tuning scale into the synthesizer's memory. */
class TuneScaleDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends record as dump number; 0 on Ack, 6 on Nak, 8 on a broken reply, 3 without answer. */
    int transmit (int number, const x48061_data::TuneScaleData& record);
};
} // namespace x48061_midi
