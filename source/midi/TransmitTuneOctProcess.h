#pragma once

#include "data/TuneOctData.h"
#include "midi/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Writes one user tuning octave into the synthesizer. */
class TransmitTuneOctProcess : public TessarineCommunicationProcess
{
public:
    TransmitTuneOctProcess (int tuningNumber, const x48061_data::TuneOctData& sourceRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    int number;
    const x48061_data::TuneOctData& source;
};
} // namespace x48061_midi
