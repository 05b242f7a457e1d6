#include "ApplicationHomeFolders.h"
#include "ApplicationProcess.h"
#include "ScopedEnvironment.h"
#include "StandInZenity.h"
#include "X11Display.h"

#include "data/library/LibraryData.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
constexpr int timeoutMs = 30000;

/** The application on the test display with a stand-in "zenity" first on
    the PATH, so that a key press travels the whole road: the window's key
    mappings, the command, the flow, juce::FileChooser, the dialog program,
    the file operation and the window title. */
class NativeFileDialogExecutableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (x11.isOpen()) << "the tests need a display";
        ASSERT_TRUE (test::useOwnHomeAndRuntimeFolders (folder, environment));
        ASSERT_TRUE (zenity.isReady());

        // No automatic "Receive all": its window would take the keys.
        const auto preferences = folder.getFile ("home/.config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
        ASSERT_TRUE (preferences.getParentDirectory().createDirectory());
        ASSERT_TRUE (preferences.replaceWithText ("<PreferencesData><AutoReceive Value=\"0\"/></PreferencesData>"));

        // Debug mode reports the end of start-up, after which the keys are the user's.
        ASSERT_TRUE (preferences.getSiblingFile ("DebugMode.txt").create());
    }

    /** Presses Ctrl and the key until the dialog program has run: a window
        that has only just appeared may not take keys yet. A press that comes
        while the dialog is open finds the commands disabled. */
    bool pressUntilTheDialogRuns (test::X11Display::Window window, char key) const
    {
        const auto ran = [this] { return zenity.hasRun(); };

        for (int attempt = 0; attempt < 20 && ! ran(); ++attempt)
        {
            const auto giveUpAt = juce::Time::getMillisecondCounter() + 1000;
            x11.pressControlKey (window, key, [&] { return ran() || juce::Time::getMillisecondCounter() > giveUpAt; });
        }

        return ran();
    }

    std::optional<test::X11Display::Window> waitForWindow (const test::ApplicationProcess& application, const juce::String& title) const
    {
        std::optional<test::X11Display::Window> window;
        test::runMessageLoopUntil ([&] { return (window = x11.findMappedWindowTitled (application.getPid(), title)).has_value(); },
                                   timeoutMs);
        return window;
    }

    static bool readsAsLibrary (const juce::File& file)
    {
        x48061_data::LibraryData library;
        return x48061_file::LibraryFileReader (&library).read (file) == x48061_file::readNoError;
    }

    juce::File writeLibrary (const juce::String& name, const juce::String& firstProgram) const
    {
        x48061_data::LibraryData library;
        library.getProgram (0).setName (firstProgram);
        const auto file = folder.getFile (name);
        EXPECT_EQ (x48061_file::LibraryFileWriter (&library).write (file), x48061_file::writeNoError);
        return file;
    }

    test::TemporaryFolder folder;
    test::ScopedEnvironment environment;
    test::StandInZenity zenity { folder.getFile ("bin") };
    test::X11Display x11;
};

TEST_F (NativeFileDialogExecutableTest, KeyPressToFileThroughTheNativeDialog)
{
    test::ApplicationProcess application ({ "--virtual" }, folder.getFile ("application.log"));
    const auto window = waitForWindow (application, "tessarine Patchbook - Untitled");
    ASSERT_TRUE (window.has_value()) << application.getOutput();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return application.getOutput().contains ("Start-up completed"); }, timeoutMs))
        << application.getOutput();

    const auto titled = [&] (const juce::String& name)
    {
        return [&, name] { return x11.findMappedWindowTitled (application.getPid(), "tessarine Patchbook - " + name).has_value(); };
    };

    // Ctrl+S on the untitled library: the save dialog, a typed name with a
    // text extension, a library file with the library's extension.
    ASSERT_TRUE (zenity.willAnswer (folder.getFile ("chosen.txt")));
    ASSERT_TRUE (pressUntilTheDialogRuns (*window, 's')) << application.getOutput();
    ASSERT_TRUE (test::runMessageLoopUntil (titled ("chosen.tsrnlib"), timeoutMs)) << application.getOutput();
    EXPECT_TRUE (readsAsLibrary (folder.getFile ("chosen.tsrnlib")));
    EXPECT_FALSE (folder.getFile ("chosen.txt").exists());
    EXPECT_EQ (zenity.lastArguments(), (juce::StringArray { "--file-selection", "--confirm-overwrite", "--title=Save Library File",
                                                           "--save", "--file-filter=*.tsrnlib" }));

    // Ctrl+O: the open dialog, the library read, the title.
    const auto other = writeLibrary ("other.tsrnlib", "Other");
    ASSERT_TRUE (zenity.willAnswer (other));
    ASSERT_TRUE (pressUntilTheDialogRuns (*window, 'o'));
    ASSERT_TRUE (test::runMessageLoopUntil (titled ("other.tsrnlib"), timeoutMs)) << application.getOutput();
    EXPECT_EQ (zenity.lastArguments(), (juce::StringArray { "--file-selection", "--title=Open Library File", "--file-filter=*.tsrnlib" }));

    // Cancelling the dialog changes nothing.
    ASSERT_TRUE (zenity.willAnswer (std::nullopt));
    ASSERT_TRUE (pressUntilTheDialogRuns (*window, 'o'));
    test::runMessageLoopFor (300);
    EXPECT_TRUE (titled ("other.tsrnlib")());

    // A second start hands its library over to this instance, which opens it.
    const auto handedOver = writeLibrary ("handed over.tsrnlib", "Handed");
    test::ApplicationProcess second ({ handedOver.getFullPathName() }, folder.getFile ("second.log"));
    EXPECT_EQ (second.waitForExit (timeoutMs), std::optional<int> (0)) << second.getOutput();
    EXPECT_TRUE (waitForWindow (application, "tessarine Patchbook - handed over.tsrnlib").has_value()) << application.getOutput();

    application.terminate();
    EXPECT_EQ (application.waitForExit (timeoutMs), std::optional<int> (0)) << application.getOutput();
}
} // namespace
