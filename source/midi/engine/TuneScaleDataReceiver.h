#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/engine/MidiCommunicationTask.h"

namespace x48061_midi
{
/** Receives one user tuning scale from the synthesizer. */
class TuneScaleDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Asks for one dump by its number; 0 with the record in getReceived(), else 3, 5 or 8. */
    int receive (int number);

    const x48061_data::TuneScaleData& getReceived() const noexcept { return received; }

private:
    x48061_data::TuneScaleData received;
};
} // namespace x48061_midi
