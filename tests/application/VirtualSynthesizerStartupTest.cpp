/*
 * Launches the application as a separate process against its virtual synthesizer and judges
 * start-up from outside: by the synthesizer's log, the program's output, its windows on the X
 * display and its exit status. SetUp prepares private home and runtime folders first, so files a
 * test places there must be written before it launches the process. As both run side by side, a
 * test polls with waitFor until a log line, an output text or a window shows that a state is
 * reached, and only then counts messages or asks for the end.
 */
#include "ApplicationHomeFolders.h"
#include "ApplicationProcess.h"
#include "ScopedEnvironment.h"
#include "X11Display.h"

#include "data/library/LibraryData.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>


namespace
{
// Limits each single wait, not a whole test: a test with several waits can take a multiple of it
// before it fails.
constexpr int timeoutMs = 30000;

/** The identity request and the 100 program, 6 scale and 6 octave dump requests. */
constexpr int receiveAllRequests = 113;

/** The application started against the virtual synthesizer with its own home
    and runtime folders. Its synthesizer writes every message to a log. */
class VirtualSynthesizerStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the application is not
        // started without its own folders.
        ASSERT_TRUE (test::useOwnHomeAndRuntimeFolders (folder, environment));
    }

    juce::StringArray virtualOptions() const
    {
        // Returned by value, so that a test can add further options or a library path before the
        // launch.
        return { "--virtual=" + memoryFile().getFullPathName(), "--virtual-log=" + synthesizerLog().getFullPathName() };
    }

    juce::File memoryFile() const { return folder.getFile ("memory.tsrnlib"); }
    juce::File synthesizerLog() const { return folder.getFile ("synthesizer.log"); }
    juce::File output() const { return folder.getFile ("application.log"); }

    /** The synthesizer's log lines apart from the port scan's device search. */
    juce::StringArray exchangeLines (const char* direction) const
    {
        // The log is read afresh on each call, so two calls can differ while the application runs.
        // A log that does not exist yet gives no lines.
        juce::StringArray lines;

        // The direction mark and the space after it are cut off before the comparison: "< F0 42 50
        // 01" becomes "F0425001" and is left out, while an identity request, which starts with F0
        // 7E, stays.
        for (const auto& line : juce::StringArray::fromLines (synthesizerLog().loadFileAsString()))
            if (line.startsWith (direction) && ! line.substring (2).removeCharacters (" ").startsWith ("F0425"))
                lines.add (line);

        return lines;
    }

    /** The dump requests of a whole-library receive: short messages to the
        tessarine (not the identity request that opens it, nor the dump of the
        selected program that the list sends to the edit buffer afterwards). */
    int receiveRequests() const
    {
        int count = 0;

        for (const auto& line : exchangeLines ("> "))
        {
            // One token is one byte, so "> F0 42 30 00 01 44 10 F7" gives 8 tokens and counts. A
            // dump with the same first six bytes has more than 10 and does not.
            const auto bytes = juce::StringArray::fromTokens (line.substring (2), true);
            count += bytes.size() <= 10 && bytes.joinIntoString ("").startsWith ("F04230000144") ? 1 : 0;
        }

        return count;
    }

    bool scanAnswered() const
    {
        // Searches the raw log, because exchangeLines drops just these search replies.
        return synthesizerLog().loadFileAsString().contains ("< F0 42 5");
    }

    template <typename Condition>
    static bool waitFor (Condition condition)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        // The condition is tried before the clock is read, so one that comes true during the last
        // sleep still passes.
        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() >= deadline)
                return false;

            juce::Thread::sleep (50);
        }

        return true;
    }

    // Members are destroyed in reverse order: the environment that was given paths in this folder
    // goes before the folder does.
    test::TemporaryFolder folder;
    test::ScopedEnvironment environment;
};

TEST_F (VirtualSynthesizerStartupTest, ScansAndReceivesAllOnceThenEndsOnSigtermKeepingARecoveryCopy)
{
    test::ApplicationProcess application (virtualOptions(), output());
    ASSERT_TRUE (application.isStarted());

    // Waits for answers rather than requests, since the last request is in the log before the
    // synthesizer has replied to it.
    ASSERT_TRUE (waitFor ([&] { return exchangeLines ("< ").size() >= receiveAllRequests; }))
        << synthesizerLog().loadFileAsString() << application.getOutput();

    // The identity request is not a dump request, which leaves 100 + 6 + 6 = 112.
    EXPECT_EQ (receiveRequests(), receiveAllRequests - 1);
    EXPECT_TRUE (exchangeLines ("> ")[0].removeCharacters (" ").startsWith (">F07E")) << "identity request first";

    // The received library counts as modified once it is applied (the title
    // says so): a request to end keeps it in the recovery copy and ends the
    // run without a question.
    const test::X11Display x11;
    ASSERT_TRUE (x11.isOpen()) << "the test needs a display";
    // The asterisk must be there before the end is requested: without it the library would not yet
    // count as modified, and no recovery copy could be expected.
    ASSERT_TRUE (waitFor ([&] { return x11.findMappedWindowTitled (application.getPid(), "tessarine Patchbook - Untitled*").has_value(); }));
    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
    // Counted again after the process has ended, when no further request can follow, so a second
    // receive begun after the first count would show here.
    EXPECT_EQ (receiveRequests(), receiveAllRequests - 1) << "receive all ran once";

    const auto recovery = folder.getFile ("home/.config/VELM/VELM tessarine Patchbook/Recovery");
    EXPECT_TRUE (recovery.getChildFile ("Library.tsrnlib").existsAsFile());
    EXPECT_TRUE (recovery.getChildFile ("Library.path").existsAsFile());
    EXPECT_EQ (recovery.getChildFile ("Library.path").getSize(), 0) << "the received library is untitled";
}

TEST_F (VirtualSynthesizerStartupTest, ALibraryOnTheCommandLineSuppressesTheAutomaticReceive)
{
    const auto library = folder.getFile ("Live Set.tsrnlib");
    const x48061_data::LibraryData initial;
    ASSERT_EQ (x48061_file::LibraryFileWriter (&initial).write (library), x48061_file::writeNoError);

    // Creating the file also creates its missing parent folders. It has to be there before the
    // launch, because the wait for the start-up message depends on debug mode.
    const auto debugMarker = folder.getFile ("home/.config/VELM/VELM tessarine Patchbook/DebugMode.txt");
    ASSERT_TRUE (debugMarker.create().wasOk());

    auto arguments = virtualOptions();
    arguments.add (library.getFullPathName());
    test::ApplicationProcess application (arguments, output());

    // An answered scan proves that the synthesizer was found. Otherwise the empty exchange
    // expected below could simply mean that there was nothing to receive from.
    ASSERT_TRUE (waitFor ([&] { return scanAnswered(); })) << synthesizerLog().loadFileAsString();

    // In debug mode the application says when start-up is over: by then it
    // would have started a receive.
    ASSERT_TRUE (waitFor ([&] { return application.getOutput().contains ("Start-up completed"); })) << application.getOutput();
    // The scan's own messages are filtered out by exchangeLines, so a single line here would mean
    // other communication.
    EXPECT_TRUE (exchangeLines ("> ").isEmpty()) << synthesizerLog().loadFileAsString();

    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}

TEST_F (VirtualSynthesizerStartupTest, TheAutomaticReceiveRunsInTheCommunicationWindowWhichClosesByItself)
{
    // Slow answers keep the window up long enough to be seen.
    auto arguments = virtualOptions();
    arguments.add ("--virtual-latency=40");
    test::ApplicationProcess application (arguments, output());
    const test::X11Display x11;
    ASSERT_TRUE (x11.isOpen()) << "the test needs a display";

    ASSERT_TRUE (waitFor ([&] { return x11.findMappedWindowTitled (application.getPid(), "Receive Library Data").has_value(); }))
        << application.getOutput();
    // Fewer than 113 requests at this point show that the window was up before the receive had
    // finished.
    EXPECT_LT (exchangeLines ("> ").size(), receiveAllRequests) << "shown while the receive runs";

    ASSERT_TRUE (waitFor ([&] { return exchangeLines ("< ").size() >= receiveAllRequests; })) << synthesizerLog().loadFileAsString();
    // Polled rather than checked once, as the window may stay for a moment after the last answer.
    EXPECT_TRUE (waitFor ([&] { return ! x11.findMappedWindowTitled (application.getPid(), "Receive Library Data").has_value(); }))
        << "closed by itself on success";
}

TEST_F (VirtualSynthesizerStartupTest, WithAutomaticReceiveOffStartUpEndsWithoutCommunication)
{
    const auto preferencesFolder = folder.getFile ("home/.config/VELM/VELM tessarine Patchbook");
    // This comes first because it creates the folder, which writing the preferences file next to
    // it needs.
    ASSERT_TRUE (preferencesFolder.getChildFile ("DebugMode.txt").create().wasOk());
    ASSERT_TRUE (preferencesFolder.getChildFile ("PreferencesData.xml")
                     .replaceWithText ("<PreferencesData><AutoReceive Value=\"0\"/></PreferencesData>"));

    test::ApplicationProcess application (virtualOptions(), output());

    ASSERT_TRUE (waitFor ([&] { return application.getOutput().contains ("Start-up completed"); })) << application.getOutput();
    // No wait is needed: the scan belongs to start-up, which the output has just reported as over.
    EXPECT_TRUE (scanAnswered()) << "the scan ran first";
    EXPECT_TRUE (exchangeLines ("> ").isEmpty()) << synthesizerLog().loadFileAsString();

    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}

TEST_F (VirtualSynthesizerStartupTest, AnEndRequestDuringTheReceiveStopsItAndEndsTheRun)
{
    // At MIDI wire speed the whole receive takes many seconds.
    auto arguments = virtualOptions();
    // At 31250 baud and 10 bits for each byte on the wire, about 3125 bytes pass in a second,
    // which leaves ample time to interrupt the receive.
    arguments.add ("--virtual-baud=31250");
    test::ApplicationProcess application (arguments, output());

    // A few answers prove that the receive is under way; an end request sent earlier might only
    // interrupt the scan.
    ASSERT_TRUE (waitFor ([&] { return exchangeLines ("< ").size() >= 5; })) << synthesizerLog().loadFileAsString();

    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
    // The log outlives the process in the temporary folder, so it can still be counted.
    EXPECT_LT (exchangeLines ("> ").size(), receiveAllRequests);
}

TEST_F (VirtualSynthesizerStartupTest, ABadVirtualSynthesizerOptionEndsWithStatusTwo)
{
    // The process is expected to end by itself, so nothing here asks it to terminate.
    test::ApplicationProcess application ({ "--virtual-channel=99" }, output());
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (2));
    EXPECT_TRUE (application.getOutput().contains ("--virtual-channel")) << application.getOutput();
}
} // namespace
