/*
 * Runs the application as a child process and judges it from outside, by exit status, printed
 * output and the files it leaves. The fixture points the environment at fresh folders before a
 * test body runs, and tests change variables further before they create a process. Tests that need
 * a running instance wait for its socket file before they signal it or start a second one. The
 * waits poll up to a common time limit.
 */
#include "ApplicationProcess.h"
#include "ScopedEnvironment.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Milliseconds, as an upper limit and not a fixed delay: the polling helpers return as soon as
// their condition holds.
constexpr int startTimeout = 20000;

/** The application run with its own home and runtime folders, so that it never
    touches the user's files or meets the user's running instance. */
class ApplicationExecutableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the application is not
        // started without its private folders.
        ASSERT_TRUE (home().createDirectory());
        // The mode set next restricts the folder to its owner, as the XDG base directory
        // specification demands of a runtime directory.
        ASSERT_TRUE (runtime().createDirectory());
        ::chmod (runtime().getFullPathName().toRawUTF8(), 0700);

        environment.set ("HOME", home().getFullPathName().toStdString());
        environment.set ("XDG_RUNTIME_DIR", runtime().getFullPathName().toStdString());
        // The tests compare English messages, so the language must not depend on the machine.
        environment.setLocale ("LANG", "en_US.UTF-8");
    }

    juce::File home() const { return folder.getFile ("home"); }
    juce::File runtime() const { return folder.getFile ("runtime"); }
    juce::File log (const juce::String& name) const { return folder.getFile (name + ".log"); }

    juce::File preferencesFile() const
    {
        return home().getChildFile (".config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
    }

    /** The running instance listens once start-up has begun. */
    bool waitUntilListening() const
    {
        const auto socket = runtime().getChildFile ("tessarine-patchbook/instance.socket");
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) startTimeout;

        while (! socket.exists())
        {
            if (juce::Time::getMillisecondCounter() >= deadline)
                return false;

            juce::Thread::sleep (20);
        }

        return true;
    }

    static bool waitForText (const test::ApplicationProcess& process, const juce::String& text)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) startTimeout;

        // The text is looked for before the deadline is checked, so output that is already there
        // succeeds at once.
        while (! process.getOutput().contains (text))
        {
            if (juce::Time::getMillisecondCounter() >= deadline)
                return false;

            juce::Thread::sleep (20);
        }

        return true;
    }

    /** A debug build of JUCE announces its version before main() runs. */
    static juce::String withoutDebugBanner (const juce::String& output)
    {
        // The newline is dropped with the banner, so the result begins with the application's own
        // first character. Other output is returned unchanged.
        return output.startsWith ("JUCE v") ? output.fromFirstOccurrenceOf ("\n", false, false) : output;
    }

    // Declared before environment and therefore destroyed after it, so the folders outlast the
    // object that points variables at them.
    test::TemporaryFolder folder;
    test::ScopedEnvironment environment;
};

TEST_F (ApplicationExecutableTest, StartsAndEndsOnSigtermLeavingThePreferences)
{
    test::ApplicationProcess application ({}, log ("first"));
    ASSERT_TRUE (application.isStarted());
    // A signal sent too early could end the process before its own shutdown handling is in place,
    // and the checks for status 0 and for the preferences depend on that handling.
    ASSERT_TRUE (waitUntilListening()) << application.getOutput();

    application.terminate();
    EXPECT_EQ (application.waitForExit (startTimeout), std::optional<int> (0)) << application.getOutput();

    // parseXML returns null for a missing or malformed file, so the assertion has to precede the
    // first use of the pointer.
    const auto preferences = juce::parseXML (preferencesFile());
    ASSERT_NE (preferences, nullptr) << preferencesFile().getFullPathName();

    // Only the presence of the keys is checked; their values may differ.
    for (const auto* key : { "MidiPortAutoScan", "AutoReceive", "WarnBeforeWriting", "MidiInPort", "MidiOutPort",
                             "LastSavedFolder", "ShowPresetWindow", "ProgramListHeight" })
        EXPECT_NE (preferences->getChildByName (key), nullptr) << key;

    EXPECT_FALSE (runtime().getChildFile ("tessarine-patchbook/instance.socket").exists());
}

TEST_F (ApplicationExecutableTest, SecondStartHandsItsCommandLineToTheRunningInstance)
{
    // Without a synthesizer the automatic receive ends in an error alert, and
    // a command line that arrives while a dialog is open is ignored.
    juce::XmlElement preferences ("PreferencesData");
    preferences.createNewChildElement ("AutoReceive")->setAttribute ("Value", "0");
    // The home folder is new, so the settings folder must be made before the file can be written.
    // Both steps come before the first start, so that the instance finds the setting.
    ASSERT_TRUE (preferencesFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (preferences.writeTo (preferencesFile()));

    test::ApplicationProcess first ({}, log ("first"));
    ASSERT_TRUE (waitUntilListening()) << first.getOutput();

    // The space in the path and the upper-case extension are part of the test: the argument must
    // arrive whole and unchanged. The file is not created, since only the message about opening it
    // is awaited.
    const auto library = folder.getFile ("My Sounds/Live Set.TSRNLIB");
    // The option -NS and the value after it are to be passed over, which is why skipped.tsrnlib
    // must not appear in the first instance's output.
    test::ApplicationProcess second ({ "-NS", "skipped.tsrnlib", library.getFullPathName() }, log ("second"));
    EXPECT_EQ (second.waitForExit (startTimeout), std::optional<int> (0)) << second.getOutput();

    EXPECT_TRUE (waitForText (first, "Opening the library file " + library.getFullPathName())) << first.getOutput();
    // Checked after the awaited message has had time to arrive; before that, a missing name would
    // prove nothing.
    EXPECT_FALSE (first.getOutput().contains ("skipped.tsrnlib"));
    EXPECT_FALSE (second.getOutput().contains ("Opening")) << "the second start does not act itself";

    first.terminate();
    EXPECT_EQ (first.waitForExit (startTimeout), std::optional<int> (0)) << first.getOutput();
}

TEST_F (ApplicationExecutableTest, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    // Cleared before the process is created, so that the child starts without the variable.
    environment.clear ("DISPLAY");
    test::ApplicationProcess application ({}, log ("no-display"));

    EXPECT_EQ (application.waitForExit (startTimeout), std::optional<int> (1)) << application.getOutput();
    EXPECT_EQ (withoutDebugBanner (application.getOutput()),
               "tessarine-patchbook: cannot open the X display. The command-line librarian patchbook works without one.\n");
    EXPECT_FALSE (runtime().getChildFile ("tessarine-patchbook").exists()) << "it never started";
}

TEST_F (ApplicationExecutableTest, HelpAndVersionAnswerWithoutADisplay)
{
    environment.clear ("DISPLAY");

    const struct
    {
        const char* option;
        const char* beginning;
    } cases[] = {
        { "--version", "tessarine Patchbook 1.2.0\n" },
        { "--help", "Usage: tessarine-patchbook [FILE] [--virtual[=FILE]] [VIRTUAL OPTIONS]\n" },
    };

    for (const auto& c : cases)
    {
        // Dropping the two dashes gives the log names version and help, so each process writes to
        // its own file.
        test::ApplicationProcess application ({ c.option }, log (juce::String (c.option).substring (2)));
        EXPECT_EQ (application.waitForExit (startTimeout), std::optional<int> (0)) << c.option << application.getOutput();
        // Only the beginning is compared, which leaves the help text after the usage line free to
        // change.
        EXPECT_TRUE (withoutDebugBanner (application.getOutput()).startsWith (c.beginning)) << application.getOutput();
    }
}
} // namespace
