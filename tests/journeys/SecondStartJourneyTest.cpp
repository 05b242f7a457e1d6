#include "JourneyTest.h"

#include "support/MessageLoop.h"

namespace
{
/** A library opened from a file manager while the application runs: the
    second start hands the file to the running instance, which opens it
    (asking about unsaved changes first) and comes to the front. */
class SecondStartJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
        writeLibrary (file ("first.tsrnlib"), "FIRST");
        writeLibrary (file ("second.tsrnlib"), "SECOND");
        juce::StringPairArray preferences;
        preferences.set ("AutoReceive", "0");
        writePreferences (preferences);
    }

    /** What a file manager runs: the application with just the file. */
    std::optional<int> openFromFileManager (const juce::String& name)
    {
        test::ApplicationProcess second ({ file (name).getFullPathName() }, file (name + "-second-start.log"));
        return second.waitForExit (timeoutMs);
    }
};

TEST_F (SecondStartJourneyTest, TheRunningInstanceOpensTheFileAskingFirstWhenThereAreChanges)
{
    auto application = start ({}, "running");
    auto window = desktop.waitForWindow (application->getPid(), "tessarine Patchbook - Untitled");
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    EXPECT_EQ (openFromFileManager ("first.tsrnlib"), std::optional<int> (0));
    window = desktop.waitForWindow (application->getPid(), "tessarine Patchbook - first.tsrnlib");
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return desktop.getDisplay().getActiveWindow() == *window; }, timeoutMs))
        << "the running instance comes to the front";

    // Unsaved changes: Receive all, once the device search has been answered.
    const auto log = file ("running-synthesizer.log");
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return log.loadFileAsString().contains ("< "); }, timeoutMs));
    desktop.pressKeys (*window, "ctrl+l");
    ASSERT_TRUE (desktop.waitForWindow (application->getPid(), "tessarine Patchbook - first.tsrnlib*").has_value());

    EXPECT_EQ (openFromFileManager ("second.tsrnlib"), std::optional<int> (0));
    const auto question = desktop.waitForWindow (application->getPid(), "Confirm");
    ASSERT_TRUE (question.has_value()) << "the changes are asked about before the file is opened";

    desktop.click (*question, questionButtonCentre (*question, 2));

    EXPECT_TRUE (desktop.waitForWindow (application->getPid(), "tessarine Patchbook - second.tsrnlib").has_value());
    EXPECT_EQ (readFirstProgramName (file ("first.tsrnlib")), "FIRST") << "No leaves the first file as it was";
}
} // namespace
