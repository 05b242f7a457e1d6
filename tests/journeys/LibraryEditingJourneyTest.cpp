#include "JourneyTest.h"

#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "support/MessageLoop.h"

namespace
{
/** A whole session with the library: the programs arrive from the
    synthesizer at start-up, one is renamed and dragged to another row, the
    move is undone and redone, the library is saved under a new name, and it
    opens again from the command line as it was saved. */
class LibraryEditingJourneyTest : public test::JourneyTest
{
protected:
    static juce::String programName (const juce::File& library, int program)
    {
        x48061_data::LibraryData read;

        if (x48061_file::LibraryFileReader (&read).read (library) != x48061_file::readNoError)
            return "(unreadable)";

        return read.getProgram (program).getName().trimEnd();
    }
};

TEST_F (LibraryEditingJourneyTest, RenameDragUndoSaveAsQuitAndReopen)
{
    writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");

    // Receive all runs by itself at start-up; the received library is new work.
    auto application = start ({}, "first");
    auto window = desktop.waitForWindow (application->getPid(), "tessarine Patchbook - Untitled*");
    ASSERT_TRUE (window.has_value()) << "Receive all at start-up\n" << application->getOutput();

    // Rename the second program in its row.
    desktop.doubleClick (*window, nameCell (1));
    test::runMessageLoopFor (500);
    desktop.pressKeys (*window, "ctrl+a");
    desktop.typeText (*window, "Journey");
    desktop.pressKeys (*window, "Return");
    test::runMessageLoopFor (500);

    // Drag it by its number onto the sixth row: it lands in the fifth slot.
    desktop.drag (*window, numberCell (1), numberCell (5) + juce::Point<int> (0, -2));
    test::runMessageLoopFor (500);

    // Undo the move and redo it.
    desktop.pressKeys (*window, "ctrl+z");
    desktop.pressKeys (*window, "ctrl+shift+z");
    test::runMessageLoopFor (500);

    // Save As through the file dialog, then quit: nothing is left to ask about.
    const auto saved = file ("Journey Set.tsrnlib");
    desktop.answerNextFileDialog (file ("Journey Set"));
    desktop.pressKeys (*window, "ctrl+shift+s");
    ASSERT_TRUE (desktop.waitForWindow (application->getPid(), "tessarine Patchbook - Journey Set.tsrnlib").has_value())
        << "the title names the saved file";
    desktop.pressKeys (*window, "ctrl+q");
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();

    EXPECT_EQ (programName (saved, 4), "Journey") << "renamed, and in its new slot";
    EXPECT_EQ (programName (saved, 0), "FROMSYNTH") << "the received programs were saved";
    EXPECT_NE (programName (saved, 1), "Journey");

    // Opened again from the command line.
    application = start ({ saved.getFullPathName() }, "second");
    window = desktop.waitForWindow (application->getPid(), "tessarine Patchbook - Journey Set.tsrnlib");
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    test::runMessageLoopFor (1500);
    std::cout << "the reopened library, for the record: " << desktop.describeScreen ("LibraryReopened") << std::endl;
    desktop.pressKeys (*window, "ctrl+q");
    EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
}

TEST_F (LibraryEditingJourneyTest, CopyPasteAndWriteAllReachTheSynthesizer)
{
    writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
    writeLibrary (file ("mine.tsrnlib"), "COPYME");
    juce::StringPairArray preferences;
    preferences.set ("AutoReceive", "0");
    writePreferences (preferences);

    auto application = start ({ file ("mine.tsrnlib").getFullPathName() }, "run");
    const auto window = desktop.waitForWindow (application->getPid(), "tessarine Patchbook - mine.tsrnlib");
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    ASSERT_TRUE (waitForDeviceSearch ("run"));

    // Copy the first program and paste it onto the fourth.
    desktop.click (*window, numberCell (0));
    desktop.pressKeys (*window, "ctrl+c");
    desktop.click (*window, numberCell (3));
    desktop.pressKeys (*window, "ctrl+v");
    ASSERT_TRUE (desktop.waitForWindow (application->getPid(), "tessarine Patchbook - mine.tsrnlib*").has_value()) << "the paste is a change";

    // Write all: the warning asks first; OK (Return) lets the write run in its window.
    desktop.pressKeys (*window, "ctrl+t");
    const auto warning = desktop.waitForWindow (application->getPid(), "Warning");
    ASSERT_TRUE (warning.has_value()) << "the write warning";
    desktop.pressKeys (*warning, "Return");

    const auto log = file ("run-synthesizer.log");
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
    {
        // 100 programs and 12 tunings written, each acknowledged.
        return juce::StringArray::fromLines (log.loadFileAsString()).size() > 2 * 112;
    }, timeoutMs)) << application->getOutput() << log.loadFileAsString().getLastCharacters (2000);
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
    {
        return ! desktop.getDisplay().findMappedWindowTitled (application->getPid(), "Write Library Data").has_value();
    }, timeoutMs)) << "the communication window closes by itself";

    // The synthesizer keeps its memory in its file when the run ends.
    desktop.pressKeys (*window, "ctrl+q");
    const auto question = desktop.waitForWindow (application->getPid(), "Confirm");
    ASSERT_TRUE (question.has_value());
    desktop.click (*question, questionButtonCentre (*question, 2));
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();

    x48061_data::LibraryData memory;
    ASSERT_EQ (x48061_file::LibraryFileReader (&memory).read (file ("synthesizer.tsrnlib")), x48061_file::readNoError);
    EXPECT_EQ (memory.getProgram (3).getName().trimEnd(), "COPYME");
    EXPECT_EQ (memory.getProgram (0).getName().trimEnd(), "COPYME");
}
} // namespace
