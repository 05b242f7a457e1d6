#pragma once

#include "data/records/ProgramData.h"
#include "midi/live/AsyncCurrentTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the program being edited to the synthesizer's edit buffer. */
class AsyncCurrentProgramTransmitter : public AsyncCurrentTransmitter<x48061_data::ProgramData>
{
public:
    explicit AsyncCurrentProgramTransmitter (const std::atomic<bool>& communicatingFlag);
    ~AsyncCurrentProgramTransmitter() override;

private:
    std::unique_ptr<midi::MidiCommunicationProcess> createProcess (const x48061_data::ProgramData& record) override;
};
} // namespace x48061_midi
