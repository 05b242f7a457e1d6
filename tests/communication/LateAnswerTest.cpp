#include "CommunicationFixture.h"

#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/ReceiveSelectedProgramProcess.h"
#include "midi/processes/WriteLibraryProcess.h"

namespace
{
using test::CommunicationFixture;
using Fault = x48061_midi::VirtualSynthesizerFault;

/** A fault as the user types it. */
Fault fault (const char* text)
{
    juce::String error;
    const auto parsed = Fault::fromText (text, error);
    EXPECT_TRUE (parsed.has_value()) << error;
    return parsed.value_or (Fault {});
}

/** Answers that come late or unasked for: the exchanges must take only the
    dump they asked for, so a receive is exact or fails, never shifted. */
class LateAnswerTest : public CommunicationFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        synth().loadMemory (makeRandomLibrary (11));
    }
};

TEST_P (LateAnswerTest, ReceiveAllIsExact)
{
    synth().addFault (fault (GetParam()));
    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    EXPECT_EQ (runUnderPresenter (process), 0) << lastStatus;
    EXPECT_TRUE (sameBlocks (target, synthMemory()));
}

TEST_P (LateAnswerTest, ReceiveSelectedProgramsIsExact)
{
    synth().addFault (fault (GetParam()));
    x48061_data::LibraryData target;
    x48061_midi::ReceiveSelectedProgramProcess process ({ 6, 5, 99, 0 }, target);

    // Without retries, a late answer is a timeout; a dump is never stored
    // under a number it was not asked for.
    const auto result = runUnderPresenter (process);

    if (result == 0)
    {
        for (const auto number : { 6, 5, 99, 0 })
            EXPECT_EQ (target.getProgram (number).getBlock(), synthMemory().getProgram (number).getBlock()) << number;
    }

    EXPECT_TRUE (result == 0 || result == midi::MidiCommunicationResult::timeout) << result;
}

TEST_P (LateAnswerTest, WriteAllLeavesTheSynthesizerExact)
{
    synth().addFault (fault (GetParam()));
    const auto edited = makeRandomLibrary (12);
    x48061_midi::WriteLibraryProcess process (edited);

    EXPECT_EQ (runUnderPresenter (process), 0) << lastStatus;
    EXPECT_TRUE (synth().waitUntilIdle (patienceMs));
    EXPECT_TRUE (sameBlocks (synthMemory(), edited));
}

// "late" twice: the first answer comes after the retry's request, the
// retry's answer after the next record's request.
INSTANTIATE_TEST_SUITE_P (Faults, LateAnswerTest,
                          ::testing::Values ("late:program:1:2", "late:program:6:2", "late:scale:3:2", "late:octave:2:2",
                                             "unrequested:all"));

TEST_F (LateAnswerTest, TheCommandAppliesNothingShifted)
{
    synth().addFault (fault ("unrequested:all"));
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();

    x48061_midi::MidiCommunicationManager::getInstance().receiveLibrary();

    EXPECT_TRUE (sameBlocks (library, synthMemory()));
}
} // namespace
