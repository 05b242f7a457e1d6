/*
 * Checks what application start-up and quitting ask of the other subsystems, and in which order.
 * Each test builds a start-up process whose hooks write to one call log, runs the sequence or the
 * quit check on it and then compares the log; the file operations keep a log of their own.
 * Preferences have to be written before the sequence runs, as it acts on them. The end of start-up
 * arrives through the message loop, so the tests pump the loop before they look for what
 * completion brings.
 */
#include "PreferencesTestFolder.h"
#include "RecordingFileOperations.h"

#include "application/ApplicationQuitFlow.h"
#include "ui/preferences/PreferencesKeys.h"
#include "application/gui/ApplicationStartupSequence.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "data/library/DataCenter.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogScope.h"

#include <gtest/gtest.h>

namespace
{
using x48061_application::ApplicationHooks;
using x48061_application::ApplicationStartupProcess;
using x48061_application::ApplicationStartupSequence;
using x48061_preferences::PreferencesData;
namespace Keys = x48061_preferences::PreferencesKeys;

/** Start-up against hooks that record what the sequence asks of the other
    subsystems. */
class ApplicationStartupTest : public ::testing::Test
{
protected:
    // The returned process owns the hooks, and through them the file operations, so fileOperations
    // is valid for as long as the caller keeps the process. The hooks write to this fixture, which
    // therefore has to outlive the process; a local variable in the test body sees to that.
    std::unique_ptr<ApplicationStartupProcess> makeStartup()
    {
        ApplicationHooks hooks;
        // Keeps the bare pointer to the name and no copy, so it may be given string literals only.
        const auto record = [this] (const char* name) { return [this, name] { calls.push_back (name); }; };

        hooks.createMidiDeviceManager = record ("createMidiDeviceManager");
        hooks.createSelectionAndCurrentProgram = record ("createSelectionAndCurrentProgram");
        hooks.createMenuManager = record ("createMenuManager");
        hooks.createDataBroadcastersAndStatus = record ("createDataBroadcastersAndStatus");
        hooks.setTargetModelId = [this] (int id) { calls.push_back ("setTargetModelId " + juce::String (id)); };
        hooks.getMidiPortSettingsTarget = [this]() -> midi::MidiPortSettingsTarget* {
            calls.push_back ("getMidiPortSettingsTarget");
            return nullptr;
        };
        hooks.installFactoryPresetsIfNoneInstalled = record ("installFactoryPresetsIfNoneInstalled");
        hooks.reloadPresetLibrary = record ("reloadPresetLibrary");
        hooks.createMainWindow = record ("createMainWindow");
        hooks.showPresetWindow = record ("showPresetWindow");
        hooks.bringMainWindowToFront = record ("bringMainWindowToFront");
        hooks.startPortScan = record ("startPortScan");
        hooks.invokeReceiveAll = record ("invokeReceiveAll");
        hooks.getFirstSelectedProgram = [] { return 0; };

        auto operations = std::make_unique<test::RecordingFileOperations>();
        fileOperations = operations.get();
        hooks.fileOperations = std::move (operations);

        return std::make_unique<ApplicationStartupProcess> (std::move (hooks));
    }

    // An ASSERT returns from the function it stands in: a failed write ends this helper and marks
    // the test as failed, but does not stop the caller.
    void writePreferences (const juce::String& children)
    {
        ASSERT_TRUE (folder.getFile().replaceWithText ("<PreferencesData>" + children + "</PreferencesData>"));
    }

    test::PreferencesTestFolder folder;
    std::vector<juce::String> calls;
    test::RecordingFileOperations* fileOperations = nullptr;
};

TEST_F (ApplicationStartupTest, FreshStartRunsTheWholeSequenceAndReceivesOnceAfterTheScan)
{
    auto startup = makeStartup();
    // Spoils a record in the shared library first; otherwise the check on the name below could
    // pass even if the sequence left the library alone.
    x48061_data::DataCenter::getInstance().getLibrary().getProgram (0).setName ("Changed");

    ApplicationStartupSequence::run (*startup, {});

    // The whole log is compared, so an extra call fails as much as a missing one: with no
    // preferences written there is no showPresetWindow, and invokeReceiveAll has not come yet.
    EXPECT_EQ (calls, (std::vector<juce::String> { "createMidiDeviceManager", "createSelectionAndCurrentProgram",
                                                   "createMenuManager", "createDataBroadcastersAndStatus",
                                                   "setTargetModelId 324", "getMidiPortSettingsTarget",
                                                   "installFactoryPresetsIfNoneInstalled", "reloadPresetLibrary",
                                                   "createMainWindow", "startPortScan" }));
    EXPECT_NE (x48061_data::DataCenter::getInstance().getLibrary().getProgram (0).getName(), "Changed")
        << "the library starts from initial records";
    EXPECT_TRUE (ui::FontLibrary::getInstance().isRegistered ("ProgramListName"));
    EXPECT_FLOAT_EQ (ui::FontLibrary::getInstance().getFont ("ProgramListName").getHeight(), 15.0f);
    // The fallback of 0 differs from 25, so a match shows that the preferences themselves hold the
    // value.
    EXPECT_EQ (PreferencesData::getInstance().getInt (Keys::programListHeight, 0), 25);

    calls.clear();
    test::runMessageLoopFor (30);
    EXPECT_TRUE (calls.empty()) << "completion waits for the scan";

    startup->deviceScanCompleted();
    test::runMessageLoopUntil ([&] { return startup->isStartupCompleted(); });
    EXPECT_EQ (calls, (std::vector<juce::String> { "invokeReceiveAll" }));

    startup->deviceScanCompleted();
    test::runMessageLoopFor (30);
    EXPECT_EQ (calls.size(), 1u) << "a later scan does not receive again";
}

TEST_F (ApplicationStartupTest, PreferencesDecidePresetWindowScanAndReceive)
{
    writePreferences ("<ShowPresetWindow Value=\"1\"/><MidiPortAutoScan Value=\"0\"/><AutoReceive Value=\"no\"/>");
    auto startup = makeStartup();

    ApplicationStartupSequence::run (*startup, {});
    // Showing the preset window brings a further step with it, which puts the main window in front
    // again.
    EXPECT_EQ (std::vector<juce::String> (calls.end() - 3, calls.end()),
               (std::vector<juce::String> { "createMainWindow", "showPresetWindow", "bringMainWindowToFront" }));

    // No deviceScanCompleted here: with the port scan switched off, start-up has to complete by
    // itself.
    test::runMessageLoopUntil ([&] { return startup->isStartupCompleted(); });
    EXPECT_TRUE (startup->isStartupCompleted()) << "no scan to wait for";
    EXPECT_EQ (std::count (calls.begin(), calls.end(), "invokeReceiveAll"), 0);
    EXPECT_EQ (std::count (calls.begin(), calls.end(), "startPortScan"), 0);
}

TEST_F (ApplicationStartupTest, LibraryOnTheCommandLineSuppressesTheAutomaticReceive)
{
    auto startup = makeStartup();

    ApplicationStartupSequence::run (*startup, "\"/a/My Set.tsrnlib\"");
    EXPECT_EQ (fileOperations->calls, (std::vector<juce::String> { "checkDiscard", "openLibrary /a/My Set.tsrnlib" }));

    // The scan ends as in a fresh start, which did receive, so the opened library is what makes
    // the difference.
    startup->deviceScanCompleted();
    test::runMessageLoopUntil ([&] { return startup->isStartupCompleted(); });
    EXPECT_EQ (std::count (calls.begin(), calls.end(), "invokeReceiveAll"), 0);
}

TEST_F (ApplicationStartupTest, QuitAsksAboutUnsavedChanges)
{
    auto startup = makeStartup();
    auto& hooks = startup->getHooks();

    // The second argument decides whether the main window is brought to the front. The answer to
    // the discard check decides the result: the one it starts with lets the quit go on, 1 refuses
    // it.
    EXPECT_TRUE (x48061_application::ApplicationQuitFlow::mayQuit (hooks, true));
    EXPECT_EQ (calls, (std::vector<juce::String> { "bringMainWindowToFront" }));

    fileOperations->discardAnswer = 1;
    EXPECT_FALSE (x48061_application::ApplicationQuitFlow::mayQuit (hooks, false));
    EXPECT_EQ (calls.size(), 1u) << "the Quit command leaves the window where it is";
    EXPECT_EQ (fileOperations->calls, (std::vector<juce::String> { "checkDiscard", "checkDiscard" }));
}

TEST_F (ApplicationStartupTest, ARecoveryCopyIsOfferedBeforeTheWindowAndARestoreSkipsTheReceive)
{
    for (const auto restored : { false, true })
    {
        // Both rounds share the log, and the second must not find the first one's entries.
        calls.clear();
        auto startup = makeStartup();
        // Set on the finished process, since makeStartup does not fill this hook and the other
        // tests start without an offer.
        startup->getHooks().offerLibraryRecovery = [this, restored]
        {
            calls.push_back ("offerLibraryRecovery");
            return restored;
        };

        ApplicationStartupSequence::run (*startup, {});
        const auto offered = std::find (calls.begin(), calls.end(), "offerLibraryRecovery");
        ASSERT_NE (offered, calls.end());
        EXPECT_LT (offered, std::find (calls.begin(), calls.end(), "createMainWindow"));

        startup->deviceScanCompleted();
        test::runMessageLoopUntil ([&] { return startup->isStartupCompleted(); });
        EXPECT_EQ (std::count (calls.begin(), calls.end(), "invokeReceiveAll"), restored ? 0 : 1) << "restored: " << restored;
    }
}

TEST_F (ApplicationStartupTest, AQuitRequestWhileADialogIsOpenIsRefusedWithoutAWord)
{
    auto startup = makeStartup();
    const ui::ModalDialogScope dialog;
    ASSERT_TRUE (dialog.ownsDialogState());

    EXPECT_FALSE (x48061_application::ApplicationQuitFlow::mayQuit (startup->getHooks(), true));
    EXPECT_TRUE (calls.empty()) << "the window stays where it is";
    EXPECT_TRUE (fileOperations->calls.empty()) << "nothing is asked";
}
} // namespace
