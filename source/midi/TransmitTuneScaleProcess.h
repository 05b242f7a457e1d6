#pragma once

#include "data/TuneScaleData.h"
#include "midi/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Writes one user tuning scale into the synthesizer. */
class TransmitTuneScaleProcess : public TessarineCommunicationProcess
{
public:
    TransmitTuneScaleProcess (int tuningNumber, const x48061_data::TuneScaleData& sourceRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    int number;
    const x48061_data::TuneScaleData& source;
};
} // namespace x48061_midi
