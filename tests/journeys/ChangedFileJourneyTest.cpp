/*
 * Runs the application and the patchbook tool as separate processes on one library file and works
 * the application's windows through an X11 display. The first program name in the file tells who
 * wrote it last: ONDISK is the starting state, FROMSYNTH the application's save and FROMOTHER the
 * tool's change. Both tests begin with startWithChanges(), let patchbook change the file, and then
 * save to see which window comes up.
 */
#include "JourneyTest.h"

#include "file/io/FileLock.h"
#include "support/MessageLoop.h"

namespace
{
// The title while nothing is unsaved. With an asterisk at the end it is the title of a modified
// library, which is how the tests read that state.
const juce::String libraryTitle { "tessarine Patchbook - mine.tsrnlib" };

/** A user who has a library open while patchbook changes its file: the save
    asks before it replaces the other program's change, No keeps the file and
    the unsaved mark, Yes replaces it; a patchbook command at work on the file
    keeps the save out until it has written its own change. */
class ChangedFileJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
        writeLibrary (file ("mine.tsrnlib"), "ONDISK");
        juce::StringPairArray preferences;
        // The window has to come up unmodified first, so that startWithChanges() can tell that its
        // own key press made the change.
        preferences.set ("AutoReceive", "0");
        writePreferences (preferences);
    }

    /** The library open, with the synthesizer's programs received into it. */
    std::optional<test::X11Display::Window> startWithChanges()
    {
        application = start ({ file ("mine.tsrnlib").getFullPathName() }, "run");
        const auto window = desktop.waitForWindow (application->getPid(), libraryTitle);

        // The keys are pressed after the device search is over, because the programs come from the
        // synthesizer it has to find. An empty result lets the caller stop with the application's
        // output in the message.
        if (! window.has_value() || ! waitForDeviceSearch ("run"))
            return std::nullopt;

        desktop.pressKeys (*window, "ctrl+l");
        return desktop.waitForWindow (application->getPid(), libraryTitle + "*");
    }

    /** The installed command-line tool, started in the journey's folder,
        its output in a log of its own. */
    std::unique_ptr<test::ApplicationProcess> startPatchbook (const juce::StringArray& arguments)
    {
        // The counter is raised first, so the logs are patchbook-1.log, patchbook-2.log and so on,
        // and a second run does not share the log of the first.
        const auto log = file ("patchbook-" + juce::String (++patchbookRuns) + ".log");
        auto process = std::make_unique<test::ApplicationProcess> (
            arguments, log, juce::File (PATCHBOOK_APPLICATION_PATH).getSiblingFile ("patchbook").getFullPathName());
        EXPECT_TRUE (process->isStarted());
        return process;
    }

    int runPatchbook (const juce::StringArray& arguments)
    {
        const auto process = startPatchbook (arguments);
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return ! process->isRunning(); }, timeoutMs));
        // The process should have ended by now, so there is no further wait; -1 stands for one
        // that has no exit code yet.
        return process->waitForExit (0).value_or (-1);
    }

    // The whole file is compared after No, since a changed scale would not show in the first
    // program name.
    juce::MemoryBlock bytesOfMine() const
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (file ("mine.tsrnlib").loadFileAsData (bytes));
        return bytes;
    }

    std::optional<test::X11Display::Window> saveAndWaitFor (test::X11Display::Window window, const juce::String& title)
    {
        desktop.pressKeys (window, "ctrl+s");
        return desktop.waitForWindow (application->getPid(), title);
    }

    // Keeps the message loop running until no mapped window has the title; false means it was
    // still there after the timeout.
    bool closes (const juce::String& title) const
    {
        return test::runMessageLoopUntil ([&] { return ! desktop.getDisplay().findMappedWindowTitled (application->getPid(), title).has_value(); },
                                          timeoutMs);
    }

    std::unique_ptr<test::ApplicationProcess> application;
    int patchbookRuns = 0;
};

TEST_F (ChangedFileJourneyTest, APatchbookChangeBetweenOpenAndSaveIsKeptOnNoAndReplacedOnYes)
{
    const auto window = startWithChanges();
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    ASSERT_EQ (runPatchbook ({ "template", file ("mine.tsrnlib").getFullPathName(), "--scale=1", "LM003" }), 0);
    const auto changedByPatchbook = bytesOfMine();

    auto question = saveAndWaitFor (*window, "Confirm");
    ASSERT_TRUE (question.has_value()) << application->getOutput();
    desktop.click (*question, questionButtonCentre (*question, 2));
    ASSERT_TRUE (closes ("Confirm"));
    EXPECT_TRUE (bytesOfMine() == changedByPatchbook) << "No must leave the other program's file as it is";
    EXPECT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle + "*").has_value()) << "the library stays modified";

    // Saving again must ask again: answering No does not make the application accept the changed
    // file as its own.
    question = saveAndWaitFor (*window, "Confirm");
    ASSERT_TRUE (question.has_value()) << application->getOutput();
    desktop.pressKeys (*question, "Return");
    EXPECT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle).has_value()) << "Yes saves: the mark goes";
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "FROMSYNTH");

    desktop.pressKeys (*window, "ctrl+q");
    EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
}

TEST_F (ChangedFileJourneyTest, APatchbookCommandAtWorkOnTheFileIsNeitherOverwrittenNorRenamedOverTheSave)
{
    const auto window = startWithChanges();
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    // receive-programs reads the file under its lock and holds it, while the
    // programs come at MIDI wire speed, until it renames its version over it.
    writeLibrary (file ("other-synthesizer.tsrnlib"), "FROMOTHER");
    juce::StringArray receive { "receive-programs", file ("mine.tsrnlib").getFullPathName() };

    // Forty programs make the transfer long. At 31250 baud, with ten bits to a byte, about 3125
    // bytes pass in a second, which leaves time to try the save while the lock is held.
    for (int program = 1; program <= 40; ++program)
        receive.add (juce::String (program));

    receive.addArray ({ "--virtual=" + file ("other-synthesizer.tsrnlib").getFullPathName(), "--virtual-baud=31250" });
    const auto patchbook = startPatchbook (receive);
    // Tries the lock without waiting and gives it up at once. Failing to get it means that
    // patchbook has it; the wait also stops if patchbook ends early, which the next assertion
    // tells apart.
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
    {
        return ! file::FileLock (file ("mine.tsrnlib"), file::FileLock::Wait::never).isHeld() || ! patchbook->isRunning();
    }, timeoutMs));
    ASSERT_TRUE (patchbook->isRunning()) << patchbook->getOutput();

    const auto alert = saveAndWaitFor (*window, "Error");
    ASSERT_TRUE (alert.has_value()) << "a save while patchbook holds the file is refused";
    desktop.pressKeys (*alert, "Return");
    ASSERT_TRUE (closes ("Error"));
    // The refused save wrote nothing, and patchbook has not yet put its version in place.
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "ONDISK");

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return ! patchbook->isRunning(); }, timeoutMs));
    ASSERT_EQ (patchbook->waitForExit (0), 0) << patchbook->getOutput();
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "FROMOTHER") << "patchbook's change is in the file";

    // With the lock free the save is no longer refused, but the file differs from the one that was
    // opened, so the question comes instead of the error.
    const auto question = saveAndWaitFor (*window, "Confirm");
    ASSERT_TRUE (question.has_value()) << "patchbook's change is noticed before it is replaced";
    desktop.pressKeys (*question, "Return");
    EXPECT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle).has_value());
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "FROMSYNTH");

    desktop.pressKeys (*window, "ctrl+q");
    EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
}
} // namespace
