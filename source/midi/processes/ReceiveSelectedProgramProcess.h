#pragma once

#include "data/library/LibraryData.h"
#include "midi/processes/TessarineCommunicationProcess.h"

#include <vector>

namespace x48061_midi
{
/** Receives the listed programs, in list order, into their slots of a target
    library. */
class ReceiveSelectedProgramProcess : public TessarineCommunicationProcess
{
public:
    ReceiveSelectedProgramProcess (std::vector<int> programNumbers, x48061_data::LibraryData& targetLibrary);

private:
    int runSteps (CBWXMidi& midi, int channel) override;
    juce::String describeState() const override { return CommunicationRecord::describeLibraryUnchanged(); }

    std::vector<int> numbers;
    x48061_data::LibraryData& target;
};
} // namespace x48061_midi
