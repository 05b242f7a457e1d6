#pragma once

#include "data/library/LibraryData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

#include <vector>

namespace x48061_midi
{
/** Writes the listed programs of a library, in list order, into the same
    slots of the synthesizer. */
class WriteSelectedProgramProcess : public TessarineCommunicationProcess
{
public:
    WriteSelectedProgramProcess (std::vector<int> programNumbers, const x48061_data::LibraryData& sourceLibrary);

private:
    int runSteps (CBWXMidi& midi, int channel) override;
    juce::String describeState() const override { return CommunicationRecord::describeWritten (written); }

    std::vector<int> numbers;
    const x48061_data::LibraryData& source;
    /** The programs the synthesizer took, in their order. */
    std::vector<CommunicationRecord> written;
};
} // namespace x48061_midi
