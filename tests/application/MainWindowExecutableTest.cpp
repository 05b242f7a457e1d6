/*
 * Runs the built application as a separate process and checks from outside what its windows and
 * saved preferences look like. A test prepares files in a temporary home, starts the process,
 * waits for a window by title, drives it through X11 or a signal, and waits for it to exit.
 * Results come back by three routes: window properties read from the display, the synthesizer log,
 * and the preferences file read once the process has ended. Preferences, libraries and environment
 * changes must be in place before the process starts, because they are there to shape its
 * start-up.
 */
#include "ApplicationHomeFolders.h"
#include "ApplicationProcess.h"
#include "ScopedEnvironment.h"
#include "X11Display.h"

#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileWriter.h"
#include "file/presets/PresetFileWriter.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>


namespace
{
// Upper limit for one wait, in milliseconds, not a fixed delay: the waits are given a condition
// and go on once it holds.
constexpr int timeoutMs = 30000;
const juce::String untitled { "tessarine Patchbook - Untitled" };

/** The application run on the test display with its own home and runtime
    folders, watched and driven from outside as a window manager and a user
    would: window titles, mapping and geometry, key presses, the close button. */
class MainWindowExecutableTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no application is started without
    // a display or with the user's real home folder.
    void SetUp() override
    {
        ASSERT_TRUE (x11.isOpen()) << "the tests need a display";
        ASSERT_TRUE (test::useOwnHomeAndRuntimeFolders (folder, environment));
    }

    juce::File preferencesFile() const
    {
        // The path has to match the place where the application itself keeps its preferences,
        // since the tests both plant this file and read back what the application wrote.
        return folder.getFile ("home/.config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
    }

    juce::File synthesizerLog() const { return folder.getFile ("synthesizer.log"); }

    /** Preferences as a previous run would have left them. */
    void writePreferences (const juce::StringPairArray& values) const
    {
        // One child element per key, with the value in its Value attribute. This is the same shape
        // that readPreference takes apart.
        juce::XmlElement root ("PreferencesData");

        for (const auto& key : values.getAllKeys())
            root.createNewChildElement (key)->setAttribute ("Value", values[key]);

        // The ASSERT macros need a function returning void, and on failure they leave only this
        // helper: the failure is recorded and the calling test goes on.
        ASSERT_TRUE (preferencesFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (root.writeTo (preferencesFile()));
    }

    // Gives -1 when the file is missing or does not parse, when the key is absent, or when it has
    // no Value. A missing ShowPresetWindow therefore cannot pass for a saved 0.
    int readPreference (const juce::String& key) const
    {
        const auto root = juce::parseXML (preferencesFile());
        const auto* element = root != nullptr ? root->getChildByName (key) : nullptr;
        return element != nullptr ? element->getIntAttribute ("Value", -1) : -1;
    }

    std::optional<test::X11Display::Window> waitForWindow (const test::ApplicationProcess& application, const juce::String& title) const
    {
        std::optional<test::X11Display::Window> window;
        // The condition stores each search result in window as it tests it, so the caller gets the
        // window that ended the wait, or an empty optional if the last search before the timeout
        // found nothing.
        test::runMessageLoopUntil ([&] { return (window = x11.findMappedWindowTitled (application.getPid(), title)).has_value(); },
                                   timeoutMs);
        return window;
    }

    /** The synthesizer's answers so far (lines of its log that it sent). */
    int synthesizerAnswers() const
    {
        int answers = 0;

        // A log that does not exist yet loads as an empty string and counts as no answers, so this
        // can be polled from the moment the process starts.
        for (const auto& line : juce::StringArray::fromLines (synthesizerLog().loadFileAsString()))
            answers += line.startsWith ("< ") ? 1 : 0;

        return answers;
    }

    // Members are destroyed in reverse order, so the display and the environment go before the
    // folder that the environment points into.
    test::TemporaryFolder folder;
    test::ScopedEnvironment environment;
    test::X11Display x11;
};

TEST_F (MainWindowExecutableTest, WindowMapsBeforeTheStartupScanAndReceiveAllEnd)
{
    // Every answer of the synthesizer comes a second and a half late, so the
    // start-up scan alone lasts that long.
    test::ApplicationProcess application ({ "--virtual", "--virtual-latency=1500",
                                            "--virtual-log=" + synthesizerLog().getFullPathName() },
                                          folder.getFile ("application.log"));
    ASSERT_TRUE (application.isStarted());

    ASSERT_TRUE (waitForWindow (application, untitled).has_value()) << application.getOutput();
    // The window is already mapped here, so a count of zero shows that it did not wait for the
    // first delayed answer. The log check after it rules out the other reading of zero, that
    // nothing had been asked yet.
    EXPECT_EQ (synthesizerAnswers(), 0) << synthesizerLog().loadFileAsString();
    EXPECT_TRUE (synthesizerLog().existsAsFile()) << "the scan has started";

    application.terminate();
    // Comparing with an optional holding 0 demands both that the process ended in time and that it
    // ended with code 0; an empty optional equals neither.
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}

TEST_F (MainWindowExecutableTest, TitleGainsItsMarkWhenTheReceivedLibraryIsApplied)
{
    test::ApplicationProcess application ({ "--virtual" }, folder.getFile ("application.log"));
    ASSERT_TRUE (application.isStarted());

    // No preferences are written in this test, so the application receives by its defaults. The
    // asterisk is the mark for unsaved changes.
    const auto window = waitForWindow (application, untitled + "*");
    ASSERT_TRUE (window.has_value()) << application.getOutput();

    // The received library has unsaved changes: SIGTERM keeps them in the
    // recovery copy and ends the run without a question.
    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}

TEST_F (MainWindowExecutableTest, TitleNamesALibraryOpenedFromTheCommandLine)
{
    // The space in the folder name makes the test also cover a path that must arrive as one
    // argument. The title is expected to show the file name alone, without the folder.
    const auto library = folder.getFile ("My Sounds/a.tsrnlib");
    ASSERT_TRUE (library.getParentDirectory().createDirectory());
    const x48061_data::LibraryData initial;
    ASSERT_EQ (x48061_file::LibraryFileWriter (&initial).write (library), x48061_file::writeNoError);

    test::ApplicationProcess application ({ "--virtual", library.getFullPathName() }, folder.getFile ("application.log"));
    // EXPECT rather than ASSERT, so that a wrong title still lets the test go on to end the
    // process and check its exit code.
    EXPECT_TRUE (waitForWindow (application, "tessarine Patchbook - a.tsrnlib").has_value()) << application.getOutput();

    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}

TEST_F (MainWindowExecutableTest, DialogsBelongToTheMainWindowAndTitlesAreReadableAsUtf8)
{
    // Must come before the process is created, as a program takes its locale from the environment
    // it is started with.
    environment.setLocale ("LANG", "ja_JP.UTF-8");
    juce::StringPairArray preferences;
    preferences.set ("AutoReceive", "0");
    writePreferences (preferences);
    test::ApplicationProcess application ({ "--virtual" }, folder.getFile ("application.log"));
    ASSERT_TRUE (application.isStarted());

    std::optional<test::X11Display::Window> mainWindow;
    ASSERT_TRUE (test::runMessageLoopUntil ([&]
    {
        const auto windows = x11.findMappedWindows (application.getPid());
        // The main window is recognised by being the only mapped one, not by its title. With none
        // or with two mapped, the optional is emptied and the wait goes on.
        mainWindow = windows.size() == 1 ? std::optional (windows.getFirst()) : std::nullopt;
        return mainWindow.has_value();
    }, timeoutMs)) << application.getOutput();

    // Ctrl+, opens the preferences dialog, whose Japanese title is not ASCII.
    const auto preferencesTitle = juce::String (juce::CharPointer_UTF8 ("\xe7\x92\xb0\xe5\xa2\x83\xe8\xa8\xad\xe5\xae\x9a"));
    // The condition tells when the key press has had its effect. It yields only true or false, so
    // the dialog is looked up once more below to get its window.
    x11.pressControlKey (*mainWindow, ',', [&] { return x11.findMappedWindowTitled (application.getPid(), preferencesTitle).has_value(); });
    const auto dialog = x11.findMappedWindowTitled (application.getPid(), preferencesTitle);
    ASSERT_TRUE (dialog.has_value()) << x11.getMappedWindowTitles().joinIntoString ("\n");

    // The dialog must name the main window as the one it belongs to, while the main window must
    // name none, which reads as 0.
    EXPECT_EQ (x11.getTransientFor (*dialog), *mainWindow);
    EXPECT_EQ (x11.getTransientFor (*mainWindow), 0u);

    for (const auto window : { *mainWindow, *dialog })
    {
        // Checked first because two empty titles would pass the comparison that follows.
        EXPECT_TRUE (x11.getTitle (window).isNotEmpty());
        EXPECT_EQ (x11.getUtf8Title (window), x11.getTitle (window));
    }
}

TEST_F (MainWindowExecutableTest, GeometryIsKeptAcrossRunsWhateverEndsThem)
{
    enum class Ending { quitCommand, closeButton, terminationSignal };

    // One row per start of the application. When savedBefore is false no geometry is written and
    // savedHeight is not used.
    struct Run
    {
        const char* name;
        bool savedBefore;
        int savedHeight;
        Ending ending;
        int expectedHeight;
    };

    // The saved size is not taken as it stands: a saved width of 1000 is expected to come up as
    // 840, and a saved height of 2000 as 1400. Each row also pairs its geometry with a different
    // way of ending, so saving is checked for all three.
    const Run runs[] = {
        // The menu bar (20) above the whole content (520).
        { "first start, ended with Ctrl+Q", false, 0, Ending::quitCommand, 540 },
        { "a saved height of 2000, ended with the close button", true, 2000, Ending::closeButton, 1400 },
        { "a saved height of 300, ended with SIGTERM", true, 300, Ending::terminationSignal, 620 },
    };

    for (const auto& run : runs)
    {
        SCOPED_TRACE (run.name);
        preferencesFile().deleteFile();

        juce::StringPairArray preferences;
        // With automatic receiving off, no received library adds the asterisk to the title, and
        // the window can be found under its unmarked name.
        preferences.set ("AutoReceive", "0");

        if (run.savedBefore)
        {
            preferences.set ("MainWindowPositionX", "100");
            preferences.set ("MainWindowPositionY", "60");
            preferences.set ("MainWindowWidth", "1000");
            preferences.set ("MainWindowHeight", juce::String (run.savedHeight));
        }

        writePreferences (preferences);

        // The runs share one folder. Answers left in the log by the run before would satisfy the
        // wait for start-up at once.
        synthesizerLog().deleteFile();
        test::ApplicationProcess application ({ "--virtual", "--virtual-log=" + synthesizerLog().getFullPathName() },
                                              folder.getFile ("application.log"));
        const auto window = waitForWindow (application, untitled);
        ASSERT_TRUE (window.has_value()) << application.getOutput();

        // The user ends the run once start-up is over: the port scan has had
        // its answer.
        ASSERT_TRUE (test::runMessageLoopUntil ([this] { return synthesizerAnswers() > 0; }, timeoutMs));

        // Measured while the window is still there; the position serves again after the exit as
        // the value the preferences must hold.
        const auto bounds = x11.getBounds (*window);
        EXPECT_EQ (bounds.getWidth(), 840);
        EXPECT_EQ (bounds.getHeight(), run.expectedHeight);

        // A saved position must be restored exactly. Without one the window must be centred, with
        // one pixel allowed for the rounding of halves in whole-number coordinates.
        if (run.savedBefore)
            EXPECT_EQ (bounds.getPosition(), juce::Point<int> (100, 60));
        else
            EXPECT_LE (bounds.getCentre().getDistanceFrom (x11.getScreenBounds().getCentre()), 1) << bounds.toString();

        switch (run.ending)
        {
            case Ending::quitCommand:
                // Waiting for zero milliseconds only asks whether the process has ended. The exit
                // code is asked for again after the switch, so it has to stay available after this
                // first answer.
                x11.pressControlKey (*window, 'q', [&] { return application.waitForExit (0).has_value(); });
                break;
            case Ending::closeButton:       x11.sendCloseRequest (*window); break;
            case Ending::terminationSignal: application.terminate(); break;
        }

        // The preferences are read only after the exit, when the application can no longer be
        // writing them.
        ASSERT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();

        EXPECT_EQ (readPreference ("MainWindowPositionX"), bounds.getX());
        EXPECT_EQ (readPreference ("MainWindowPositionY"), bounds.getY());
        // The width in use is what must be saved, so the 1000 planted before the run is replaced
        // by 840.
        EXPECT_EQ (readPreference ("MainWindowWidth"), 840);
        EXPECT_EQ (readPreference ("MainWindowHeight"), run.expectedHeight);
    }
}

TEST_F (MainWindowExecutableTest, PresetWindowKeepsItsStateAndPlaceAcrossRuns)
{
    enum class Ending { closePresetWindowThenQuit, terminationSignal, quitCommand };

    struct Run
    {
        const char* name;
        juce::StringPairArray saved;
        std::optional<juce::Rectangle<int>> expected;  // none: centred; ignored when not shown
        bool shown;
        Ending ending;
        // What ShowPresetWindow must hold after the run. Closing the window by hand clears it,
        // while ending the application with the window open leaves it set.
        bool shownNextTime;
    };

    const auto saved = [] (const char* show, int x, int y, int width, int height)
    {
        juce::StringPairArray values;
        values.set ("AutoReceive", "0");
        values.set ("ShowPresetWindow", show);

        // An x of 0 stands for "never placed" and leaves out all four geometry keys. An x of -1
        // still writes them, which is how the negative position row gets its data.
        if (x != 0)
        {
            values.set ("PresetWindowPositionX", juce::String (x));
            values.set ("PresetWindowPositionY", juce::String (y));
            values.set ("PresetWindowWidth", juce::String (width));
            values.set ("PresetWindowHeight", juce::String (height));
        }

        return values;
    };

    const Run runs[] = {
        { "open, never placed, ended with SIGTERM", saved ("1", 0, 0, 0, 0), std::nullopt, true, Ending::terminationSignal, true },
        { "open at a saved place, closed by the user", saved ("1", 30, 40, 300, 420), juce::Rectangle<int> (30, 40, 300, 420),
          true, Ending::closePresetWindowThenQuit, false },
        { "open with a negative position", saved ("1", -1, 40, 300, 420), std::nullopt, true, Ending::quitCommand, true },
        { "closed", saved ("0", 30, 40, 300, 420), std::nullopt, false, Ending::quitCommand, false },
    };

    for (const auto& run : runs)
    {
        SCOPED_TRACE (run.name);
        preferencesFile().deleteFile();
        writePreferences (run.saved);
        synthesizerLog().deleteFile();

        test::ApplicationProcess application ({ "--virtual", "--virtual-log=" + synthesizerLog().getFullPathName() },
                                              folder.getFile ("application.log"));
        const auto mainWindow = waitForWindow (application, untitled);
        ASSERT_TRUE (mainWindow.has_value()) << application.getOutput();
        // This wait matters most for the row where the window stays closed: it is looked up just
        // once below, so the look must come after start-up has got its answer.
        ASSERT_TRUE (test::runMessageLoopUntil ([this] { return synthesizerAnswers() > 0; }, timeoutMs));

        const auto presetWindow = run.shown ? waitForWindow (application, "Preset Data")
                                            : x11.findMappedWindowTitled (application.getPid(), "Preset Data");
        // Also guards the code below, which dereferences presetWindow in the rows where it is
        // shown.
        ASSERT_EQ (presetWindow.has_value(), run.shown);
        juce::Rectangle<int> bounds;

        if (run.shown)
        {
            bounds = x11.getBounds (*presetWindow);

            if (run.expected.has_value())
                EXPECT_EQ (bounds, *run.expected);
            else
                EXPECT_LE (bounds.getCentre().getDistanceFrom (x11.getScreenBounds().getCentre()), 1) << bounds.toString();
        }

        switch (run.ending)
        {
            case Ending::closePresetWindowThenQuit:
            {
                // Clicked again while it stays: on the bare test display a
                // close request now and then goes unheard.
                const auto closed = [&] { return ! x11.findMappedWindowTitled (application.getPid(), "Preset Data").has_value(); };
                bool gone = false;

                // Ten attempts of up to 3000 ms each add up to 30 seconds, the same limit as
                // timeoutMs. The loop stops at the first attempt after which the window is gone.
                for (int attempt = 0; attempt < 10 && ! gone; ++attempt)
                {
                    x11.sendCloseRequest (*presetWindow);
                    gone = test::runMessageLoopUntil (closed, 3000);
                }

                // The quit key may be sent only once the window is gone: quitting with it still
                // open would save it as open, as the negative position row expects.
                ASSERT_TRUE (gone);
                x11.pressControlKey (*mainWindow, 'q', [&] { return application.waitForExit (0).has_value(); });
                break;
            }
            case Ending::terminationSignal: application.terminate(); break;
            case Ending::quitCommand:       x11.pressControlKey (*mainWindow, 'q', [&] { return application.waitForExit (0).has_value(); }); break;
        }

        ASSERT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
        EXPECT_EQ (readPreference ("ShowPresetWindow"), run.shownNextTime ? 1 : 0);

        // In the closed row bounds was never filled in, so there is nothing to compare. In the row
        // closed by the user, the place it had before closing must still be saved.
        if (run.shown)
        {
            EXPECT_EQ (readPreference ("PresetWindowPositionX"), bounds.getX());
            EXPECT_EQ (readPreference ("PresetWindowPositionY"), bounds.getY());
            EXPECT_EQ (readPreference ("PresetWindowWidth"), bounds.getWidth());
            EXPECT_EQ (readPreference ("PresetWindowHeight"), bounds.getHeight());
        }
    }
}
TEST_F (MainWindowExecutableTest, AHandOverDuringAMessageDialogWaitsForItsEnd)
{
    juce::StringPairArray values;
    values.set ("AutoReceive", "0");
    writePreferences (values);

    // A preset index that does not read: start-up tells of it in a message
    // dialog, once.
    const auto presetFolder = preferencesFile().getSiblingFile ("Preset Data");
    ASSERT_TRUE (presetFolder.createDirectory());
    // A valid preset file is written first, and then the index beside it is replaced by an
    // unfinished XML tag, so that the index is the part that cannot be read.
    x48061_data::PresetData pack;
    pack.setInformation ({ "Mine", "My Pack", "", "", "", "", 1, 100 });
    ASSERT_EQ (x48061_file::PresetFileWriter (&pack).write (presetFolder.getChildFile ("Mine.itsrnpreset")), x48061_file::writeNoError);
    ASSERT_TRUE (presetFolder.getChildFile ("PresetFileInformation.xml").replaceWithText ("<tessarine_Preset"));

    const auto library = folder.getFile ("Later Set.tsrnlib");
    const x48061_data::LibraryData initial;
    ASSERT_EQ (x48061_file::LibraryFileWriter (&initial).write (library), x48061_file::writeNoError);

    test::ApplicationProcess first ({}, folder.getFile ("first.log"));
    const auto dialog = waitForWindow (first, "Installed Presets");
    ASSERT_TRUE (dialog.has_value()) << first.getOutput();

    // Started while the first process still shows its dialog, with the same home and runtime
    // folders. It must end by itself with code 0, leaving the library to the process already
    // running.
    test::ApplicationProcess second ({ library.getFullPathName() }, folder.getFile ("second.log"));
    ASSERT_EQ (second.waitForExit (timeoutMs), std::optional<int> (0)) << second.getOutput();
    // Checked after the second process has exited, so its part of the hand-over is over, and
    // before the dialog is closed.
    EXPECT_FALSE (first.getOutput().contains ("Opening the library file")) << "not while the dialog is open";

    // Closing the dialog is what lets the waiting library open; the main window's title then shows
    // its name.
    x11.sendCloseRequest (*dialog);
    EXPECT_TRUE (waitForWindow (first, "tessarine Patchbook - Later Set.tsrnlib").has_value()) << first.getOutput();
    first.terminate();
    // The first process must be gone before the next start, or that one would meet a running
    // application just as the second did.
    ASSERT_EQ (first.waitForExit (timeoutMs), std::optional<int> (0)) << first.getOutput();

    test::ApplicationProcess again ({}, folder.getFile ("again.log"));
    ASSERT_TRUE (waitForWindow (again, untitled).has_value()) << again.getOutput();
    // Looked up once, after the main window has appeared, to check that a later start does not
    // repeat the message.
    EXPECT_FALSE (x11.findMappedWindowTitled (again.getPid(), "Installed Presets").has_value()) << "told once";
    again.terminate();
    EXPECT_EQ (again.waitForExit (timeoutMs), std::optional<int> (0)) << again.getOutput();
}
} // namespace
