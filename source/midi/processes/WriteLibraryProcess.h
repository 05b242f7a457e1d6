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
    juce::String describeState() const override { return CommunicationRecord::describeWritten (written); }
    float getStoppedProgress() const override
    {
        return (float) written.size() / (float) (x48061_data::LibraryData::numPrograms + x48061_data::LibraryData::numTuneScales + x48061_data::LibraryData::numTuneOcts);
    }

    const x48061_data::LibraryData& source;
    /** The records the synthesizer took, in their order. */
    std::vector<CommunicationRecord> written;
};
} // namespace x48061_midi
