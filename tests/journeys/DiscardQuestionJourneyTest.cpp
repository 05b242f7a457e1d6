/*
 * Quits the application three times with unsaved changes, once for each answer to the question.
 * Cancel and No share one process, since Cancel leaves it running; Yes needs a second start
 * because No has ended the first. Each start loads mine.tsrnlib, waits for the synthesizer's first
 * answer in the log, then receives, which puts a star in the title. The file's bytes or its first
 * program name show what the answer did on disk.
 */
#include "JourneyTest.h"

#include "support/MessageLoop.h"

namespace
{
const juce::String libraryTitle { "tessarine Patchbook - mine.tsrnlib" };

/** A user with unsaved changes who quits: Cancel keeps the run, No ends it and
    leaves the file as it was, Yes saves and then ends it. */
class DiscardQuestionJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        // The two first names tell the sources apart: if mine.tsrnlib later starts with FROMSYNTH,
        // the received programs were saved over ONDISK.
        writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
        writeLibrary (file ("mine.tsrnlib"), "ONDISK");
        juce::StringPairArray preferences;
        // Without the automatic receive the title stays unstarred until ctrl+l, which the first
        // wait in startWithChanges relies on.
        preferences.set ("AutoReceive", "0");
        writePreferences (preferences);
    }

    /** Starts with the library and replaces its programs by Receive all, so it
        has unsaved changes; returns the main window. */
    std::optional<test::X11Display::Window> startWithChanges (test::ApplicationProcess*& application, const juce::String& run)
    {
        // On a second start this assignment destroys the earlier process object, so the caller's
        // old pointer is stale until the next line replaces it.
        running = start ({ file ("mine.tsrnlib").getFullPathName() }, run);
        application = running.get();
        const auto log = file (run + "-synthesizer.log");

        const auto window = desktop.waitForWindow (application->getPid(), libraryTitle);

        if (! window.has_value())
            return std::nullopt;

        // The device search is over once the synthesizer has answered it.
        if (! test::runMessageLoopUntil ([&] { return log.loadFileAsString().contains ("\n< ") || log.loadFileAsString().startsWith ("< "); }, timeoutMs))
            return std::nullopt;

        desktop.pressKeys (*window, "ctrl+l");
        return desktop.waitForWindow (application->getPid(), libraryTitle + "*");
    }

    // Acts on the process in "running", so startWithChanges must have succeeded first. The result
    // is empty when no question appears in time.
    std::optional<test::X11Display::Window> quitAndWaitForQuestion (test::X11Display::Window window)
    {
        desktop.pressKeys (window, "ctrl+q");
        return desktop.waitForWindow (running->getPid(), "Confirm");
    }

    // Owns the process, while the test holds a raw pointer to it. As a member of the derived class
    // it is destroyed before the base's desktop.
    std::unique_ptr<test::ApplicationProcess> running;
};

TEST_F (DiscardQuestionJourneyTest, CancelKeepsTheRunNoEndsItAndYesSavesFirst)
{
    test::ApplicationProcess* application = nullptr;
    auto window = startWithChanges (application, "first");
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    juce::MemoryBlock before;
    ASSERT_TRUE (file ("mine.tsrnlib").loadFileAsData (before));

    auto question = quitAndWaitForQuestion (*window);
    ASSERT_TRUE (question.has_value());
    desktop.click (*question, questionButtonCentre (*question, 3));
    // The question has to be gone before the exit check, or a dialog still waiting for its answer
    // would pass for a run that was kept.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return ! desktop.getDisplay().findMappedWindowTitled (application->getPid(), "Confirm").has_value(); }, timeoutMs));
    EXPECT_FALSE (application->waitForExit (500).has_value()) << "Cancel must keep the application running";
    EXPECT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle + "*").has_value());

    question = quitAndWaitForQuestion (*window);
    ASSERT_TRUE (question.has_value());
    desktop.click (*question, questionButtonCentre (*question, 2));
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
    juce::MemoryBlock after;
    ASSERT_TRUE (file ("mine.tsrnlib").loadFileAsData (after));
    EXPECT_TRUE (after == before) << "No must leave the file as it was";

    window = startWithChanges (application, "second");
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    question = quitAndWaitForQuestion (*window);
    ASSERT_TRUE (question.has_value());
    desktop.pressKeys (*question, "Return");
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "FROMSYNTH") << "Yes must save the received programs";
}
} // namespace
