#pragma once

#include "data/TuneScaleData.h"
#include "midi/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Receives one user tuning scale into a target record. */
class ReceiveTuneScaleProcess : public TessarineCommunicationProcess
{
public:
    ReceiveTuneScaleProcess (int tuningNumber, x48061_data::TuneScaleData& targetRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    int number;
    x48061_data::TuneScaleData& target;
};
} // namespace x48061_midi
