#pragma once

#include "data/library/LibraryData.h"
#include "midi/engine/ExchangeRetries.h"
#include "midi/processes/TessarineCommunicationProcess.h"

namespace x48061_midi
{
/** Receives all 100 programs, 6 scales and 6 octaves into a target library.
    A program is asked for up to 6 times and a tuning up to 4 times before the
    receive gives up; the caller applies the target only on success. */
class ReceiveLibraryProcess : public TessarineCommunicationProcess
{
public:
    static constexpr int programRetries = ExchangeRetries::programRetries;
    static constexpr int tuningRetries = ExchangeRetries::tuningRetries;

    explicit ReceiveLibraryProcess (x48061_data::LibraryData& targetLibrary);

private:
    int runSteps (CBWXMidi& midi, int channel) override;
    juce::String describeState() const override { return CommunicationRecord::describeLibraryUnchanged(); }
    float getStoppedProgress() const override;

    x48061_data::LibraryData& target;
    int numReceived = 0;
};
} // namespace x48061_midi
