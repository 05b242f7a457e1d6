#pragma once

#include "data/records/TuneOctData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Sends a tuning octave to the synthesizer's current octave tuning. */
class TransmitCurrentTuneOctProcess : public TessarineCommunicationProcess
{
public:
    explicit TransmitCurrentTuneOctProcess (const x48061_data::TuneOctData& sourceRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    const x48061_data::TuneOctData& source;
};
} // namespace x48061_midi
