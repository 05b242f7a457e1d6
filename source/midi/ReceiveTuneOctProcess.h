#pragma once

#include "data/TuneOctData.h"
#include "midi/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Receives one user tuning octave into a target record. */
class ReceiveTuneOctProcess : public TessarineCommunicationProcess
{
public:
    ReceiveTuneOctProcess (int tuningNumber, x48061_data::TuneOctData& targetRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    int number;
    x48061_data::TuneOctData& target;
};
} // namespace x48061_midi
