#include "JourneyTest.h"

#include "support/MessageLoop.h"

namespace
{
const juce::String libraryTitle { "tessarine Patchbook - mine.tsrnlib" };

/** The session ends from outside (a logout's SIGTERM) with unsaved changes:
    nothing is asked, the changes wait in the recovery copy, and the next
    start offers them back. */
class RecoveryJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
        writeLibrary (file ("mine.tsrnlib"), "ONDISK");
    }

    juce::File recoveryFile (const char* name) const
    {
        return file ("home/.config/VELM/VELM tessarine Patchbook/Recovery").getChildFile (name);
    }
};

TEST_F (RecoveryJourneyTest, SigtermWithChangesThenRestartAndRestoreWithReturn)
{
    juce::StringPairArray preferences;
    preferences.set ("AutoReceive", "0");
    writePreferences (preferences);

    // The library's programs are replaced by the synthesizer's: unsaved work.
    auto application = start ({ file ("mine.tsrnlib").getFullPathName() }, "first");
    auto window = desktop.waitForWindow (application->getPid(), libraryTitle);
    ASSERT_TRUE (window.has_value()) << application->getOutput();
    ASSERT_TRUE (waitForDeviceSearch ("first"));
    desktop.pressKeys (*window, "ctrl+l");
    ASSERT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle + "*").has_value());

    application->terminate();
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "ONDISK") << "the file is left as it was";
    EXPECT_EQ (readFirstProgramName (recoveryFile ("Library.tsrnlib")), "FROMSYNTH");
    EXPECT_EQ (recoveryFile ("Library.path").loadFileAsString(), file ("mine.tsrnlib").getFullPathName());

    // The next start asks before anything else, even with Receive all on.
    preferences.set ("AutoReceive", "1");
    writePreferences (preferences);
    application = start ({}, "second");
    const auto question = desktop.waitForWindow (application->getPid(), "Recovery");
    ASSERT_TRUE (question.has_value()) << application->getOutput();
    desktop.pressKeys (*question, "Return");

    window = desktop.waitForWindow (application->getPid(), libraryTitle + "*");
    ASSERT_TRUE (window.has_value()) << "restored as the modified library of its file\n" << application->getOutput();

    // Saved, the library is the restored one; a clean quit leaves no copy.
    desktop.pressKeys (*window, "ctrl+s");
    ASSERT_TRUE (desktop.waitForWindow (application->getPid(), libraryTitle).has_value());
    desktop.pressKeys (*window, "ctrl+q");
    ASSERT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();

    EXPECT_EQ (readFirstProgramName (file ("mine.tsrnlib")), "FROMSYNTH");
    EXPECT_FALSE (file ("second-synthesizer.log").loadFileAsString().contains ("> F0 7E")) << "no Receive all after a restore";
    EXPECT_FALSE (recoveryFile ("Library.tsrnlib").exists());
    EXPECT_FALSE (recoveryFile ("Library.path").exists());
}
} // namespace
