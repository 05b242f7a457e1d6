#pragma once

#include "data/library/LibraryData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Writes all 100 programs, 6 scales and 6 octaves of a library into the
    synthesizer; the first refusal or missing answer ends the write. */
class WriteLibraryProcess : public TessarineCommunicationProcess
{
public:
    explicit WriteLibraryProcess (const x48061_data::LibraryData& sourceLibrary);

private:
    int runSteps (CBWXMidi& midi, int channel) override;

    const x48061_data::LibraryData& source;
};
} // namespace x48061_midi
