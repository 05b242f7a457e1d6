#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Sends a tuning scale to the synthesizer's current scale tuning. */
class TransmitCurrentTuneScaleProcess : public TessarineCommunicationProcess
{
public:
    explicit TransmitCurrentTuneScaleProcess (const x48061_data::TuneScaleData& sourceRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    const x48061_data::TuneScaleData& source;
};
} // namespace x48061_midi
