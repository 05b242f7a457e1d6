/*
 * Runs whole-library, selected-program and single-tuning communications against a virtual
 * synthesizer with one injected fault each, and checks what they report about their records. Each
 * RecordCase carries the fault, a factory for the process and the expected result code, record
 * message and retry lines. The one test body adds the fault, builds the process, hooks
 * StatusAtEachMessage onto the synthesizer and only then runs it, because the hook sees nothing of
 * what was sent before it existed. The texts are compared after the run has ended.
 */
#include "CommunicationFixture.h"

#include "midi/engine/MidiCommunicationResult.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/ReceiveSelectedProgramProcess.h"
#include "midi/processes/ReceiveTuneScaleProcess.h"
#include "midi/processes/TransmitTuneOctProcess.h"
#include "midi/processes/WriteLibraryProcess.h"
#include "midi/processes/WriteSelectedProgramProcess.h"

#include <functional>
#include <span>
#include <memory>

namespace
{
using test::CommunicationFixture;
using Fault = x48061_midi::VirtualSynthesizerFault;
using Result = midi::MidiCommunicationResult;

/** The status line at every message the synthesizer receives: a retry's line
    is set before its attempt sends, so each one is seen exactly once. */
class StatusAtEachMessage
{
public:
    // Both arguments are kept by reference, so the synthesizer and the process must outlive this
    // object.
    StatusAtEachMessage (x48061_midi::VirtualSynthesizer& synthesizer, const midi::MidiCommunicationProcess& observed)
        : synth (synthesizer), process (observed)
    {
        // The callback captures this, so the observer may stay installed only as long as the
        // object lives; the destructor takes it out again.
        synth.setMessageObserver ([this] (std::span<const uint8_t>)
        {
            // Guards lines, which this callback appends to while getLines() may be copying it.
            const juce::ScopedLock scopedLock (lock);

            // Only neighbouring duplicates are dropped: several messages sent under one status
            // leave one line, but a status that returns after a different one is recorded again.
            // The isEmpty() test comes first so that the first status is added without looking at
            // a previous line.
            if (const auto status = process.getStatusMessage(); lines.isEmpty() || lines[lines.size() - 1] != status)
                lines.add (status);
        });
    }

    ~StatusAtEachMessage() { synth.setMessageObserver ({}); }

    juce::StringArray getLines() const
    {
        // The returned copy is made before the lock is released, so the caller can walk it freely.
        const juce::ScopedLock scopedLock (lock);
        return lines;
    }

private:
    x48061_midi::VirtualSynthesizer& synth;
    const midi::MidiCommunicationProcess& process;
    juce::CriticalSection lock;
    juce::StringArray lines;
};

/** What a failed or retried communication says about its records. */
struct RecordCase
{
    const char* name;
    // The record index counts from 0 while the messages count from 1: index 6 is reported as
    // "Program 7". A fourth value limits how often the fault strikes; the rows without one expect
    // it to last through all attempts.
    Fault fault;
    // A factory rather than a finished process, because the library a process works on is created
    // only inside the test body.
    std::function<std::unique_ptr<midi::MidiCommunicationProcess> (x48061_data::LibraryData& library)> make;
    // 0 stands for success; other values are MidiCommunicationResult codes with their own status
    // and detail texts.
    int expectedResult;
    // When two lines are expected, the first names the record that failed and the second says what
    // was changed or written until then. Empty for a run that succeeds.
    const char* expectedRecord;
    /** The retry lines the status showed, in order. */
    juce::StringArray expectedRetries;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// a dump of its bytes.
std::ostream& operator<< (std::ostream& stream, const RecordCase& recordCase)
{
    return stream << recordCase.name;
}

/** The status lines of a record tried again up to attempt last, by default
    until the budget of attempts is spent. */
juce::StringArray retries (const juce::String& record, const juce::String& reason, int attempts, int last = 0)
{
    // The first attempt shows no retry line, so counting starts at 2. With 6 attempts and no last,
    // the lines run from "(2 of 6)" to "(6 of 6)", five in all; with last 3 they stop after "(3 of
    // 6)".
    juce::StringArray lines;

    for (int attempt = 2; attempt <= (last > 0 ? last : attempts); ++attempt)
        lines.add (record + ": " + reason + ", trying again (" + juce::String (attempt) + " of " + juce::String (attempts) + ")");

    return lines;
}

std::unique_ptr<midi::MidiCommunicationProcess> receiveAll (x48061_data::LibraryData& library)
{
    return std::make_unique<x48061_midi::ReceiveLibraryProcess> (library);
}

std::unique_ptr<midi::MidiCommunicationProcess> writeAll (x48061_data::LibraryData& library)
{
    return std::make_unique<x48061_midi::WriteLibraryProcess> (library);
}

class RecordOutcomeTest : public CommunicationFixture, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P (RecordOutcomeTest, TheFailureNamesTheRecordAndTheStateAndEveryRetryShows)
{
    useManualPorts();
    const auto& recordCase = GetParam();
    // Must be in place before the run, since the fault is meant to meet the messages of this
    // process.
    synth().addFault (recordCase.fault);
    auto library = makeRandomLibrary (5);
    const auto process = recordCase.make (library);
    // Declared after process and so destroyed before it, which takes the observer out while the
    // process it reads still exists.
    const StatusAtEachMessage status (synth(), *process);

    EXPECT_EQ (runUnderPresenter (*process), recordCase.expectedResult) << lastStatus;
    EXPECT_EQ (process->getRecordMessage(), recordCase.expectedRecord);

    // The result's own texts stay as they are.
    EXPECT_EQ (lastStatus, recordCase.expectedResult == 0 ? process->getStatusMessage() : Result::getMessage (recordCase.expectedResult));
    // A success must leave no detail text at all, not even a trace of the refusals it recovered
    // from.
    EXPECT_EQ (lastDetail, recordCase.expectedResult == 0 ? juce::String() : Result::getDetail (recordCase.expectedResult));

    // The observer also collects ordinary progress lines, so only the retry lines are picked out
    // for comparison.
    juce::StringArray retryLines;

    for (const auto& line : status.getLines())
        if (line.contains ("trying again"))
            retryLines.add (line);

    // Joining both lists makes number, order and wording one comparison. An empty expectation
    // therefore also proves that no retry was shown.
    EXPECT_EQ (retryLines.joinIntoString ("\n"), recordCase.expectedRetries.joinIntoString ("\n"));

    // After a retry that worked, the process's own status comes back.
    if (recordCase.expectedResult == 0)
    {
        EXPECT_FALSE (lastStatus.contains ("trying again")) << lastStatus;
    }
}

// Programs are expected to be tried 6 times and tunings 4 times; the identity request and the
// single or selected receives expect no retry line. The record messages rely on the write order of
// programs, scales, octaves: a fault at scale index 1 leaves "Programs 1 to 100 and User Scale 1"
// written. In WriteSelectedSecondRefused the indices 2 and 7 are sent, 7 is refused, so Program 8
// is named and Program 3 counts as written. The last argument turns the row's name into the test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P (
    Records, RecordOutcomeTest,
    ::testing::Values (
        RecordCase { "ReceiveAllProgramSilent", { Fault::Kind::silent, Fault::Target::program, 6 }, receiveAll, Result::timeout,
                     "Program 7 did not answer.\nNothing in the library was changed.", retries ("Program 7", "no answer", 6) },
        RecordCase { "ReceiveAllProgramRefusedTwice", { Fault::Kind::nak, Fault::Target::program, 36, 2 }, receiveAll, 0, "",
                     retries ("Program 37", "refused", 6, 3) },
        RecordCase { "ReceiveAllIdentitySilent", { Fault::Kind::silent, Fault::Target::identity }, receiveAll, Result::timeout,
                     "Nothing in the library was changed.", {} },
        RecordCase { "WriteAllProgramRefused", { Fault::Kind::nak, Fault::Target::program, 4 }, writeAll, Result::receiveNakOnWrite,
                     "Program 5 was refused.\nPrograms 1 to 4 were written.", retries ("Program 5", "refused", 6) },
        RecordCase { "WriteAllFirstProgramRefused", { Fault::Kind::nak, Fault::Target::program, 0 }, writeAll, Result::receiveNakOnWrite,
                     "Program 1 was refused.\nNo record was confirmed as written.", retries ("Program 1", "refused", 6) },
        RecordCase { "WriteAllScaleBroken", { Fault::Kind::broken, Fault::Target::scale, 1 }, writeAll, Result::messageBroken,
                     "User Scale 2 was damaged on the way.\nPrograms 1 to 100 and User Scale 1 were written.",
                     retries ("User Scale 2", "damaged on the way", 4) },
        RecordCase { "WriteAllOctaveSilent", { Fault::Kind::silent, Fault::Target::octave, 2 }, writeAll, Result::timeout,
                     "User Octave 3 did not answer.\nPrograms 1 to 100, User Scales 1 to 6 and User Octaves 1, 2 were written.",
                     retries ("User Octave 3", "no answer", 4) },
        RecordCase { "WriteAllIdentitySilent", { Fault::Kind::silent, Fault::Target::identity }, writeAll, Result::timeout,
                     "No record was confirmed as written.", {} },
        RecordCase { "WriteSelectedSecondRefused", { Fault::Kind::nak, Fault::Target::program, 7 },
                     [] (x48061_data::LibraryData& library)
                     { return std::make_unique<x48061_midi::WriteSelectedProgramProcess> (std::vector<int> { 2, 7 }, library); },
                     Result::receiveNakOnWrite, "Program 8 was refused.\nProgram 3 was written.", retries ("Program 8", "refused", 6) },
        RecordCase { "ReceiveSelectedBroken", { Fault::Kind::broken, Fault::Target::program, 4 },
                     [] (x48061_data::LibraryData& library)
                     { return std::make_unique<x48061_midi::ReceiveSelectedProgramProcess> (std::vector<int> { 1, 4 }, library); },
                     Result::messageBroken, "Program 5 was damaged on the way.\nNothing in the library was changed.", {} },
        RecordCase { "ReceiveScaleRefused", { Fault::Kind::nak, Fault::Target::scale, 2 },
                     [] (x48061_data::LibraryData& library)
                     { return std::make_unique<x48061_midi::ReceiveTuneScaleProcess> (2, library.getTuneScale (2)); },
                     Result::receiveNakOnReceive, "User Scale 3 was refused.\nNothing in the library was changed.", {} },
        RecordCase { "WriteOctaveSilent", { Fault::Kind::silent, Fault::Target::octave, 1 },
                     [] (x48061_data::LibraryData& library)
                     { return std::make_unique<x48061_midi::TransmitTuneOctProcess> (1, library.getTuneOct (1)); },
                     Result::timeout, "User Octave 2 did not answer.\nNo record was confirmed as written.", retries ("User Octave 2", "no answer", 4) }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
