#pragma once

#include "data/records/ProgramData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Sends a program to the synthesizer's edit buffer. */
class TransmitCurrentProgramProcess : public TessarineCommunicationProcess
{
public:
    explicit TransmitCurrentProgramProcess (const x48061_data::ProgramData& sourceRecord);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    const x48061_data::ProgramData& source;
};
} // namespace x48061_midi
