#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/live/AsyncCurrentTransmitter.h"

namespace x48061_midi
{
/** Live transmission of the scale being edited to the synthesizer's edit buffer. */
class AsyncCurrentTuneScaleTransmitter : public AsyncCurrentTransmitter<x48061_data::TuneScaleData>
{
public:
    explicit AsyncCurrentTuneScaleTransmitter (const std::atomic<bool>& communicatingFlag);
    ~AsyncCurrentTuneScaleTransmitter() override;

private:
    std::unique_ptr<midi::MidiCommunicationProcess> createProcess (const x48061_data::TuneScaleData& record) override;
};
} // namespace x48061_midi
