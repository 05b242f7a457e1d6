#pragma once

#include "midi/live/AsyncCurrentTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the tuning being edited to the synthesizer's edit buffer. */
template <typename Traits>
class AsyncCurrentTuningTransmitter : public AsyncCurrentTransmitter<typename Traits::Record>
{
public:
    explicit AsyncCurrentTuningTransmitter (const std::atomic<bool>& communicatingFlag)
        : AsyncCurrentTransmitter<typename Traits::Record> (Traits::liveTransmitterName, communicatingFlag)
    {
    }

    // The thread calls createProcess, so it must end before this part goes.
    ~AsyncCurrentTuningTransmitter() override { this->stop(); }

private:
    std::unique_ptr<midi::MidiCommunicationProcess> createProcess (const typename Traits::Record& record) override
    {
        return Traits::createTransmitCurrentProcess (record);
    }
};
} // namespace x48061_midi
