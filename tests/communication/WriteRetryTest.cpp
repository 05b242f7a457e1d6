/*
 * Checks how often a write sends its dumps when the synthesizer refuses, loses or breaks some of
 * them, and what its memory holds afterwards. Each case injects one fault, runs one write process
 * built from a random source library, and counts the received messages that carry the case's
 * function byte. The memory is copied before the run, so that afterwards every program can be
 * traced to either the source or the old contents.
 */
#include "CommunicationFixture.h"

#include "midi/engine/MidiCommunicationResult.h"
#include "midi/processes/TransmitTuneOctProcess.h"
#include "midi/processes/TransmitTuneScaleProcess.h"
#include "midi/processes/WriteLibraryProcess.h"
#include "midi/processes/WriteSelectedProgramProcess.h"

#include <functional>

namespace
{
using test::CommunicationFixture;
using Fault = x48061_midi::VirtualSynthesizerFault;
using Result = midi::MidiCommunicationResult;

/** A write whose answer is refused, lost or broken sends the record again,
    as a receive asks again: a repeated dump is safe. */
struct WriteRetryCase
{
    const char* name;
    Fault fault;
    /** Makes the write of the source library. */
    std::function<std::unique_ptr<midi::MidiCommunicationProcess> (const x48061_data::LibraryData&)> makeWrite;
    // Function byte of the dumps to count: 0x4C in the program rows, 0x44 for scales and 0x45 for
    // octaves.
    uint8_t dumpFunction;
    // Total over the whole write, first sendings and repeats together.
    int expectedDumps;
    int expectedResult;
};

std::ostream& operator<< (std::ostream& stream, const WriteRetryCase& writeCase)
{
    return stream << writeCase.name;
}

std::unique_ptr<midi::MidiCommunicationProcess> writeAll (const x48061_data::LibraryData& source)
{
    return std::make_unique<x48061_midi::WriteLibraryProcess> (source);
}

class WriteRetryTest : public CommunicationFixture, public ::testing::WithParamInterface<WriteRetryCase>
{
};

TEST_P (WriteRetryTest, TheRecordIsSentAgainUntilTakenOrTheBudgetIsSpent)
{
    useManualPorts();
    const auto& writeCase = GetParam();
    synth().addFault (writeCase.fault);
    const auto source = makeRandomLibrary (21);
    // Must be taken before the run; it is the reference for what a record not taken still has to
    // look like.
    const auto before = synthMemory();
    const auto process = writeCase.makeWrite (source);

    EXPECT_EQ (runUnderPresenter (*process), writeCase.expectedResult) << lastStatus;
    // The process can be finished while the synthesizer is still working through its input, so
    // counting or reading its memory earlier could miss the last message.
    ASSERT_TRUE (synth().waitUntilIdle (patienceMs));
    EXPECT_EQ (countReceived (writeCase.dumpFunction), writeCase.expectedDumps);

    // A successful write has to leave a visible change, which holds because source is filled with
    // random data.
    if (writeCase.expectedResult == 0)
        EXPECT_FALSE (sameBlocks (synthMemory(), before));
    else
        EXPECT_EQ (lastStatus, Result::getMessage (writeCase.expectedResult));

    // Whatever was taken is the source's record, never a half of one.
    const auto memory = synthMemory();

    // A mixture of old and new bytes would match neither block and fail, with the program index in
    // the message.
    for (int p = 0; p < x48061_data::LibraryData::numPrograms; ++p)
        EXPECT_TRUE (memory.getProgram (p).getBlock() == source.getProgram (p).getBlock()
                     || memory.getProgram (p).getBlock() == before.getProgram (p).getBlock()) << p;
}

// The counts are records plus repeats: 100 programs with two refusals give 102, 6 scales with one
// loss give 7, 6 octaves with three breaks give 9. With program index 50 lost for good, indices 0
// to 49 go out once and index 50 six times, 56 in all, and nothing follows. ScaleRefusedThrice
// succeeds on its fourth and last attempt; OctaveAlwaysRefused spends the same four and fails.
INSTANTIATE_TEST_SUITE_P (
    Writes, WriteRetryTest,
    ::testing::Values (
        WriteRetryCase { "AllRefusedTwice", { Fault::Kind::nak, Fault::Target::program, 4, 2 }, writeAll, 0x4C, 102, 0 },
        WriteRetryCase { "AllScaleLostOnce", { Fault::Kind::silent, Fault::Target::scale, 2, 1 }, writeAll, 0x44, 7, 0 },
        WriteRetryCase { "AllOctaveBrokenThrice", { Fault::Kind::broken, Fault::Target::octave, 5, 3 }, writeAll, 0x45, 9, 0 },
        WriteRetryCase { "AllProgramAlwaysLost", { Fault::Kind::silent, Fault::Target::program, 50 }, writeAll, 0x4C, 56,
                         Result::timeout },
        WriteRetryCase { "SelectedRefusedOnce", { Fault::Kind::nak, Fault::Target::program, 7, 1 },
                         [] (const x48061_data::LibraryData& source)
                         { return std::make_unique<x48061_midi::WriteSelectedProgramProcess> (std::vector<int> { 2, 7 }, source); },
                         0x4C, 3, 0 },
        WriteRetryCase { "ScaleRefusedThrice", { Fault::Kind::nak, Fault::Target::scale, 1, 3 },
                         [] (const x48061_data::LibraryData& source)
                         { return std::make_unique<x48061_midi::TransmitTuneScaleProcess> (1, source.getTuneScale (1)); },
                         0x44, 4, 0 },
        WriteRetryCase { "OctaveAlwaysRefused", { Fault::Kind::nak, Fault::Target::octave, 0 },
                         [] (const x48061_data::LibraryData& source)
                         { return std::make_unique<x48061_midi::TransmitTuneOctProcess> (0, source.getTuneOct (0)); },
                         0x45, 4, Result::receiveNakOnWrite }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
