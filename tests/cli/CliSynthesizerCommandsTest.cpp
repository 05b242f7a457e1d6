/*
 * Runs the command line tool against a virtual synthesizer and checks its exit status, its
 * messages and the library files it leaves behind. Tests that use virtualMemory() hand the same
 * synth.tsrnlib to successive runs, so what one command writes to the synthesizer the next can
 * receive or `show` can print. Tests with a bare --virtual look at failures, cancelling, port
 * names and port locking, often with a fault set by --virtual-fault. Communication failures come
 * back as 10 plus the result, while ports held by another process give 3.
 */
#include "cli/CliTestFixture.h"

#include "support/ForeignPortLock.h"
#include "support/MessageLoop.h"

#include "data/library/LibraryData.h"
#include "file/library/LibraryFileWriter.h"
#include "midi/engine/MidiPortLock.h"

#include <future>

namespace
{
using test::CliTestFixture;

// Serves as both the input and the output name, so the lock key in virtualPortsLock() is built
// from the same string twice.
constexpr const char* virtualPort = "tessarine (virtual)";

/** A library whose every record differs from the initial one. */
x48061_data::LibraryData makeDistinctLibrary (const juce::String& prefix)
{
    x48061_data::LibraryData library;

    // Codes repeat after 23 programs: index 22 gets 22 and index 23 starts again at 0. The
    // numbered names are what tells such programs apart.
    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
    {
        library.getProgram (i).setName (prefix + juce::String (i + 1));
        library.getProgram (i).setProgramTuningCode ((uint8_t) (i % 23));
    }

    // Each scale gets its own value at key 60 (10, 11, 12 and so on), so a scale stored in the
    // wrong slot shows up in a comparison.
    for (int i = 0; i < x48061_data::LibraryData::numTuneScales; ++i)
        library.getTuneScale (i).setFractionHigh (60, (uint8_t) (10 + i));

    for (int i = 0; i < x48061_data::LibraryData::numTuneOcts; ++i)
        library.getTuneOct (i).setFractionLow (4, (uint8_t) (20 + i));

    return library;
}

class CliSynthesizerTest : public CliTestFixture
{
protected:
    void writeLibrary (const juce::String& name, const x48061_data::LibraryData& library)
    {
        // A fatal failure here ends only this helper, not the calling test, which then runs on
        // without the file.
        ASSERT_EQ (x48061_file::LibraryFileWriter (&library).write (file (name)), 0);
    }

    // The file outlives the process, which is what lets a second command see the synthesizer as
    // the first one left it.
    juce::String virtualMemory() const { return "--virtual=" + path ("synth.tsrnlib"); }

    // Starts the tool again on each call, so the result shows the file as it is now. The array
    // counts from 0 while the command line counts from 1: program 5 is element 4.
    juce::var programs (const juce::String& name) const { return showJson (name)["programs"]; }

    /** The lock file of the virtual synthesizer's ports, as the tool sees it. */
    juce::File virtualPortsLock() const
    {
        // Only the file name is taken from this process's lock path. The folder must be the
        // runtime folder given to the tool, or the test would watch a file that the tool never
        // locks.
        const auto name = midi::MidiPortLock::getLockFile (midi::MidiPortLock::getKey (virtualPort, virtualPort)).getFileName();
        return tool.getRuntimeFolder().getChildFile ("tessarine-patchbook").getChildFile (name);
    }
};
} // namespace

TEST_F (CliSynthesizerTest, BackupAndRestoreGiveAByteIdenticalLibrary)
{
    writeLibrary ("original.tsrnlib", makeDistinctLibrary ("Orig "));

    const auto written = run ({ "write-all", path ("original.tsrnlib"), virtualMemory() });
    ASSERT_EQ (written.exitCode, 0) << written.err;

    const auto received = run ({ "receive-all", path ("restored.tsrnlib"), virtualMemory() });
    ASSERT_EQ (received.exitCode, 0) << received.err;

    // Comparing bytes rather than names also covers the tuning codes, scales and octaves that
    // makeDistinctLibrary() sets.
    EXPECT_EQ (bytesOf (file ("restored.tsrnlib")), bytesOf (file ("original.tsrnlib")));
}

TEST_F (CliSynthesizerTest, ProgramsAreReceivedAndWrittenOneByOne)
{
    writeLibrary ("synth.tsrnlib", makeDistinctLibrary ("Syn "));
    makeLibrary ("lib.tsrnlib");

    // The numbers are given out of order and with a gap, so a tool that read "5 3" as a range
    // would also replace program 4, which is checked below.
    const auto received = run ({ "receive-programs", path ("lib.tsrnlib"), "5", "3", virtualMemory() });
    ASSERT_EQ (received.exitCode, 0) << received.err;

    const auto libraryPrograms = programs ("lib.tsrnlib");
    EXPECT_EQ (libraryPrograms[4]["name"].toString(), "Syn 5       ");
    EXPECT_EQ (libraryPrograms[2]["name"].toString(), "Syn 3       ");
    EXPECT_EQ (libraryPrograms[3]["name"].toString(), "Init Program");

    // Programs 100 and 1 of lib.tsrnlib were not received above and are still initial, so writing
    // them must turn exactly those two synthesizer names into "Init Program" and leave program 2
    // alone.
    const auto written = run ({ "write-programs", path ("lib.tsrnlib"), "100", "1", virtualMemory(), "--yes" });
    ASSERT_EQ (written.exitCode, 0) << written.err;

    const auto synthPrograms = programs ("synth.tsrnlib");
    EXPECT_EQ (synthPrograms[99]["name"].toString(), "Init Program");
    EXPECT_EQ (synthPrograms[0]["name"].toString(), "Init Program");
    EXPECT_EQ (synthPrograms[1]["name"].toString(), "Syn 2       ");
}

TEST_F (CliSynthesizerTest, TuningsAreReceivedWrittenAndSent)
{
    const auto synthLibrary = makeDistinctLibrary ("Syn ");
    writeLibrary ("synth.tsrnlib", synthLibrary);
    makeLibrary ("lib.tsrnlib");

    ASSERT_EQ (run ({ "receive-tuning", path ("lib.tsrnlib"), "--scale=2", virtualMemory() }).exitCode, 0);
    ASSERT_EQ (run ({ "receive-tuning", path ("lib.tsrnlib"), "--octave=6", virtualMemory() }).exitCode, 0);

    const auto library = showJson ("lib.tsrnlib");
    const auto synth = showJson ("synth.tsrnlib");
    EXPECT_EQ (library["scales"][1]["data"], synth["scales"][1]["data"]);
    EXPECT_EQ (library["octaves"][5]["data"], synth["octaves"][5]["data"]);
    // Guards the two checks above: scale 1 was not received, so it must still differ. If the two
    // libraries were equal from the start, the matches would prove nothing.
    EXPECT_NE (library["scales"][0]["data"], synth["scales"][0]["data"]);

    ASSERT_EQ (run ({ "write-tuning", path ("lib.tsrnlib"), "--scale=1", virtualMemory() }).exitCode, 0);
    // The synthesizer has to be shown again because `synth` was read before the write. `library`
    // may be reused, as write-tuning only reads from lib.tsrnlib.
    EXPECT_EQ (showJson ("synth.tsrnlib")["scales"][0]["data"], library["scales"][0]["data"]);

    const auto sent = run ({ "send-tuning", path ("lib.tsrnlib"), "--octave=6", virtualMemory(), "--virtual-log=" + path ("log.txt") });
    ASSERT_EQ (sent.exitCode, 0) << sent.err;
    EXPECT_TRUE (file ("log.txt").loadFileAsString().contains ("< ")) << file ("log.txt").loadFileAsString();
}

TEST_F (CliSynthesizerTest, CommunicationFailuresExitWithTenPlusTheResultAndLeaveTheLibrary)
{
    writeLibrary ("lib.tsrnlib", makeDistinctLibrary ("Mine "));
    const auto before = bytesOf (file ("lib.tsrnlib"));

    // The exit statuses are 10 plus the result, for instance 13 for result 3 (timeout) and 12 for
    // result 2 (port not opened). In the second case the refusal hits program 2 of the requested 1
    // and 2, so a program 1 already received must not reach the file either.
    expectFailures ({
        { { "receive-all", path ("out.tsrnlib"), "--virtual", "--virtual-fault=silent:identity" }, 13, "Timeout.\nPlease check the MIDI port settings in the Librarian." },
        { { "receive-programs", path ("lib.tsrnlib"), "1", "2", "--virtual", "--virtual-fault=nak:program:2" }, 15, "Failed to communicate with the tessarine." },
        { { "write-all", path ("lib.tsrnlib"), "--virtual", "--virtual-fault=nak:scale:3" }, 16, "Error occurred while writing data.\nPlease check tuning or any MIDI dump has finished." },
        { { "receive-tuning", path ("lib.tsrnlib"), "--octave=1", "--virtual", "--virtual-fault=broken:octave:1" }, 18, "Received MIDI message is broken." },
        { { "receive-all", path ("out.tsrnlib"), "--virtual", "--in=nowhere", "--out=nowhere" }, 12, "Failed to open the MIDI port." },
    });

    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), before);
    EXPECT_FALSE (file ("out.tsrnlib").exists());
}

TEST_F (CliSynthesizerTest, PortsAreListedFoundAndChosenByName)
{
    const auto ports = run ({ "ports", "--virtual" });
    ASSERT_EQ (ports.exitCode, 0) << ports.err;
    EXPECT_TRUE (ports.out.contains ("Inputs\n  0  " + juce::String (virtualPort))) << ports.out;
    EXPECT_TRUE (ports.out.contains ("Outputs\n  0  " + juce::String (virtualPort))) << ports.out;

    const auto scan = run ({ "scan", "--virtual" });
    ASSERT_EQ (scan.exitCode, 0) << scan.err;
    EXPECT_TRUE (scan.out.contains ("Input:  0  " + juce::String (virtualPort))) << scan.out;
    EXPECT_TRUE (scan.out.contains ("Output: 0  " + juce::String (virtualPort))) << scan.out;

    // Shares status 13 with the timeout of a transfer, but scan has its own message, so the text
    // is checked as well.
    const auto silent = run ({ "scan", "--virtual", "--virtual-fault=silent:search" });
    EXPECT_EQ (silent.exitCode, 13);
    EXPECT_TRUE (silent.err.contains ("tessarine is not connected.")) << silent.err;

    const auto manual = run ({ "receive-all", path ("out.tsrnlib"), "--virtual", "--in=" + juce::String (virtualPort), "--out=" + juce::String (virtualPort) });
    EXPECT_EQ (manual.exitCode, 0) << manual.err;
    EXPECT_TRUE (file ("out.tsrnlib").existsAsFile());
}

TEST_F (CliSynthesizerTest, CtrlCCancelsAReceiveAsTheCancelButtonDoes)
{
    // The latency has to keep the transfer going until the interrupt comes. A receive that
    // finished earlier would exit with 0 and leave out.tsrnlib behind.
    const auto result = tool.runInterrupted ({ "receive-all", path ("out.tsrnlib"), "--virtual", "--virtual-latency=100" }, 1500);
    EXPECT_EQ (result.exitCode, 11) << result.err;
    EXPECT_TRUE (result.err.contains ("Canceled.")) << result.err;
    // The first and last positions are equal only when the text occurs once. Both would be -1 if
    // it were absent, which the check before this one rules out.
    EXPECT_EQ (result.err.indexOf ("Canceled."), result.err.lastIndexOf ("Canceled.")) << "said once: " << result.err;
    EXPECT_FALSE (file ("out.tsrnlib").exists());
}

TEST_F (CliSynthesizerTest, LateAndUnrequestedAnswersGiveAnExactLibrary)
{
    writeLibrary ("original.tsrnlib", makeDistinctLibrary ("Orig "));

    // An Ack that comes late is taken for the record sent again.
    const auto written = run ({ "write-all", path ("original.tsrnlib"), virtualMemory(), "--virtual-fault=late:program:3:2" });
    ASSERT_EQ (written.exitCode, 0) << written.err;

    for (const auto* fault : { "--virtual-fault=late:program:7:2", "--virtual-fault=unrequested:all" })
    {
        // Without this, the file from the first round could satisfy the comparison in the second
        // even if nothing had been written.
        file ("restored.tsrnlib").deleteFile();
        const auto received = run ({ "receive-all", path ("restored.tsrnlib"), virtualMemory(), fault });
        ASSERT_EQ (received.exitCode, 0) << fault << "\n" << received.err;
        EXPECT_EQ (bytesOf (file ("restored.tsrnlib")), bytesOf (file ("original.tsrnlib"))) << fault;
    }
}

TEST_F (CliSynthesizerTest, PortsHeldByAnotherProgramExitWithThree)
{
    makeLibrary ("lib.tsrnlib");
    test::ForeignPortLock otherProgram (virtualPortsLock());
    // If the lock were not really held, the commands below would simply succeed and the failure
    // would point at the tool instead of at the setup.
    ASSERT_TRUE (otherProgram.isHeld());

    expectFailures ({
        { { "receive-all", path ("out.tsrnlib"), "--virtual" }, 3, "The synthesizer's ports are in use by another program." },
        { { "write-all", path ("lib.tsrnlib"), "--virtual", "--yes" }, 3, "The synthesizer's ports are in use by another program." },
    });
    EXPECT_FALSE (file ("out.tsrnlib").exists());

    // The same command must now succeed, which shows that the lock alone caused the refusals.
    otherProgram.release();
    const auto received = run ({ "receive-all", path ("out.tsrnlib"), "--virtual" });
    EXPECT_EQ (received.exitCode, 0) << received.err;
    EXPECT_TRUE (test::ForeignPortLock::isFree (virtualPortsLock())) << "given back when the command ends";
}

TEST_F (CliSynthesizerTest, ASecondProcessOnTheSamePortsIsRefusedWhileTheFirstRuns)
{
    // The first waits on a silent synthesizer until Ctrl+C, which now acts
    // at once instead of after the retries.
    auto first = std::async (std::launch::async, [this]
    {
        return tool.runInterrupted ({ "receive-all", path ("first.tsrnlib"), "--virtual", "--virtual-fault=silent:all" }, 8000);
    });
    // Waiting for the lock fixes the order: started too early, the second command could take the
    // ports itself. If this assertion fails, the future's destructor still waits for the thread,
    // so the captured `this` stays valid until the thread is done.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! test::ForeignPortLock::isFree (virtualPortsLock()); }, 8000));

    // Has to finish before the first command is interrupted and gives the ports back.
    const auto second = run ({ "receive-all", path ("second.tsrnlib"), "--virtual" });

    EXPECT_EQ (second.exitCode, 3) << second.err;
    EXPECT_TRUE (second.err.contains ("The synthesizer's ports are in use by another program.")) << second.err;
    EXPECT_FALSE (file ("second.tsrnlib").exists());

    const auto firstResult = first.get();
    EXPECT_EQ (firstResult.exitCode, 11) << firstResult.err;
    EXPECT_TRUE (firstResult.err.contains ("Canceled.")) << firstResult.err;
}

TEST_F (CliSynthesizerTest, AFailureAddsWhichRecordFailedAndWhatWasKeptUnderItsMessage)
{
    writeLibrary ("lib.tsrnlib", makeDistinctLibrary ("Mine "));

    // Unlike FailureCase, whose message may stand anywhere in the output, `lines` must match from
    // the first character, which pins the order of the lines.
    struct Case
    {
        juce::StringArray arguments;
        int exitCode;
        const char* lines;
    };

    // A write takes effect record by record, so a refusal at program 5 leaves programs 1 to 4
    // written. A receive changes the library only as a whole, so a refusal at program 2 discards
    // program 1 too.
    const Case cases[] = {
        { { "write-all", path ("lib.tsrnlib"), "--virtual", "--virtual-fault=nak:program:5" }, 16,
          "Error occurred while writing data.\nPlease check tuning or any MIDI dump has finished.\nProgram 5 was refused.\nPrograms 1 to 4 were written.\n" },
        { { "receive-programs", path ("lib.tsrnlib"), "1", "2", "--virtual", "--virtual-fault=nak:program:2" }, 15,
          "Failed to communicate with the tessarine.\nProgram 2 was refused.\nNothing in the library was changed.\n" },
    };

    for (const auto& c : cases)
    {
        const auto result = run (c.arguments);
        EXPECT_EQ (result.exitCode, c.exitCode) << result.err;
        // The result's message stays the first line; the record lines follow the detail.
        EXPECT_TRUE (result.err.startsWith (c.lines)) << result.err;
    }
}
