#pragma once

#include "data/records/TuneOctData.h"
#include "midi/live/AsyncCurrentTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the octave being edited to the synthesizer's edit buffer. */
class AsyncCurrentTuneOctTransmitter : public AsyncCurrentTransmitter<x48061_data::TuneOctData>
{
public:
    explicit AsyncCurrentTuneOctTransmitter (const std::atomic<bool>& communicatingFlag);
    ~AsyncCurrentTuneOctTransmitter() override;

private:
    std::unique_ptr<midi::MidiCommunicationProcess> createProcess (const x48061_data::TuneOctData& record) override;
};
} // namespace x48061_midi
