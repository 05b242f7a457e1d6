#include "JourneyTest.h"

#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "support/MessageLoop.h"

namespace
{
const juce::String libraryTitle { "tessarine Patchbook - mine.tsrnlib" };

/** Ending the application while Write all runs at MIDI wire speed: the window
    manager's close is refused while the communication window is open, and
    SIGTERM stops the write between two records before the run ends. */
class CommunicationEndJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        juce::StringPairArray preferences;
        preferences.set ("AutoReceive", "0");
        preferences.set ("WarnBeforeWriting", "0");
        writePreferences (preferences);

        x48061_data::LibraryData mine;

        for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
            mine.getProgram (i).setName ("MINE " + juce::String (i + 1));

        ASSERT_EQ (x48061_file::LibraryFileWriter (&mine).write (file ("mine.tsrnlib")), x48061_file::writeNoError);
    }

    /** Starts with the library and begins Write all; returns the main window. */
    std::optional<test::X11Display::Window> startWriting (const juce::String& run)
    {
        application = start ({ "--virtual-baud=31250", file ("mine.tsrnlib").getFullPathName() }, run);
        const auto window = desktop.waitForWindow (application->getPid(), libraryTitle);

        if (! window.has_value() || ! waitForDeviceSearch (run))
            return std::nullopt;

        desktop.pressKeys (*window, "ctrl+t");

        if (! desktop.waitForWindow (application->getPid(), "Write Library Data").has_value())
            return std::nullopt;

        return window;
    }

    /** The lines of the synthesizer's log that the application sent ("> ")
        or that the synthesizer answered ("< "). */
    juce::StringArray logLines (const juce::String& run, const char* direction) const
    {
        juce::StringArray lines;
        lines.addLines (file (run + "-synthesizer.log").loadFileAsString());
        juce::StringArray matching;

        for (const auto& line : lines)
            if (line.startsWith (direction))
                matching.add (line);

        return matching;
    }

    std::unique_ptr<test::ApplicationProcess> application;
};

TEST_F (CommunicationEndJourneyTest, TheWindowManagersCloseIsRefusedWhileTheWriteRuns)
{
    const auto window = startWriting ("close");
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    desktop.getDisplay().sendCloseRequest (*window);
    EXPECT_FALSE (application->waitForExit (1000).has_value()) << "the close request is refused";
    const auto communication = desktop.waitForWindow (application->getPid(), "Write Library Data");
    ASSERT_TRUE (communication.has_value()) << "the communication window stays";

    // Its Cancel is the way out; then the close request is heard again.
    // Return is swallowed until the write has stopped and OK is offered.
    desktop.pressKeys (*communication, "Escape");
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
    {
        desktop.pressKeys (*communication, "Return");
        return ! desktop.getDisplay().findMappedWindowTitled (application->getPid(), "Write Library Data").has_value();
    }, timeoutMs));
    EXPECT_LT (logLines ("close", "> ").size(), 102) << "the write was cancelled before its end";
    desktop.getDisplay().sendCloseRequest (*window);
    EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
}

TEST_F (CommunicationEndJourneyTest, SigtermStopsTheWriteBetweenRecordsAndEndsTheRun)
{
    const auto window = startWriting ("sigterm");
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    // A few programs written: six program dumps sent, one at a time, so the
    // first five have been answered (the start-up's live send of program 1
    // to the edit buffer is another kind of dump).
    const auto programDumpsSent = [&]
    {
        int dumps = 0;

        for (const auto& line : logLines ("sigterm", "> "))
        {
            const auto bytes = juce::StringArray::fromTokens (line.fromFirstOccurrenceOf ("> ", false, false), " ", {});
            dumps += bytes.size() > 6 && bytes[0] == "F0" && bytes[1] == "42" && bytes[6] == "4C" ? 1 : 0;
        }

        return dumps;
    };
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return programDumpsSent() >= 6; }, timeoutMs));
    application->terminate();
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();

    // Every message the synthesizer took was answered: no dump was left
    // half sent or unanswered. The search and its reply are the first pair.
    const auto sent = logLines ("sigterm", "> ");
    const auto answered = logLines ("sigterm", "< ");
    EXPECT_EQ (sent.size(), answered.size()) << file ("sigterm-synthesizer.log").loadFileAsString();

    // Its memory holds whole records: each program is the one it had or the
    // one written, and the write stopped before the end.
    x48061_data::LibraryData memory;
    ASSERT_EQ (x48061_file::LibraryFileReader (&memory).read (file ("synthesizer.tsrnlib")), x48061_file::readNoError);
    const x48061_data::ProgramData initial;
    int written = 0;

    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
    {
        const auto name = memory.getProgram (i).getName().trimEnd();

        if (name == "MINE " + juce::String (i + 1))
            ++written;
        else
            EXPECT_EQ (memory.getProgram (i).getBlock(), initial.getBlock()) << "program " << i + 1;
    }

    EXPECT_GE (written, 5);
    EXPECT_LT (written, x48061_data::LibraryData::numPrograms) << "stopped before the end";
}
} // namespace
