/*
 * Runs the synthesizer commands against a virtual synthesizer and checks what the communication
 * window shows, what reaches the library and what is left on the synthesizer. A command keeps its
 * window in a modal loop, so a test stands still until the window has closed.
 * CommunicationWindowWatcher is a timer that goes on inside that loop: it stores a WindowState at
 * each look and lets the test press buttons through onLook. It has to exist before the command
 * starts, and its states are read afterwards. After a failure or a cancel the window waits for OK,
 * so those tests press it from onLook.
 */
#include "SynthesizerCommandFixture.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesKeys.h"
#include "application/PreferencesTestFolder.h"
#include "application/RecordingFileOperations.h"
#include "application/PreferencesWriteWarningSetting.h"
#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "application/gui/DialogCommunicationPresenter.h"
#include "application/gui/TerminationRequestFlow.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiPortLock.h"
#include "support/ForeignPortLock.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/dialogs/DialogWithNoCloseButton.h"
#include "ui/gui/window/MainAppWindow.h"
#include "ui/gui/dialogs/MidiCommunicationDialog.h"
#include "ui/gui/dialogs/WriteWarningComponent.h"

#include <gtest/gtest.h>

namespace
{
using x48061_menu::ApplicationMenuManager;
using x48061_midi::VirtualSynthesizerFault;
namespace CommandIds = x48061_menu::CommandIds;

/** What the communication window showed at one moment. */
struct WindowState
{
    // The watcher fills these members by position, so a member that is added or moved here needs
    // the same change in its list.
    juce::String title;
    juce::String status;
    juce::String detail;
    bool detailShown = false;
    // Empty when the record label is hidden, whatever text the label holds.
    juce::String record;
    int recordLines = 0;
    int height = 0;
    double progress = 0.0;
    bool cancelShown = false;
    bool closeShown = false;
    juce::String closeText;
    // A mask of the window style flags for close, minimise and maximise, not a count; 0 means that
    // none of them is there.
    int titleBarButtons = 0;
};

/** Watches the communication window from inside its modal loop: records what
    it shows every few milliseconds and lets the test act on it. */
class CommunicationWindowWatcher : private juce::Timer
{
public:
    /** Called on every look while the window is open; the test acts here. */
    std::function<void (midi::MidiCommunicationDialog&, const WindowState&)> onLook;

    // Looks every 2 milliseconds, short enough to catch passing states when the synthesizer is
    // slowed down.
    CommunicationWindowWatcher() { startTimer (2); }
    // Stops the looks before the states and onLook are destroyed.
    ~CommunicationWindowWatcher() override { stopTimer(); }

    // In the order of the looks and never cleared, so a test that opens several windows makes a
    // new watcher for each.
    std::vector<WindowState> states;

    // Both bounds are left out, so an empty bar at the start and a full one at the end do not
    // count as progress.
    bool sawProgressBetweenZeroAndOne() const
    {
        return std::any_of (states.begin(), states.end(), [] (const auto& s) { return s.progress > 0.0 && s.progress < 1.0; });
    }

    // Needs at least one look; on an empty vector back() is undefined, so a test first makes sure
    // that the window was seen.
    const WindowState& last() const { return states.back(); }

private:
    void timerCallback() override
    {
        // A modal component of another type, or none at all, gives null, and that look is skipped.
        // This lets a warning or an alert be open without being recorded.
        auto* window = dynamic_cast<midi::DialogWithNoCloseButton*> (juce::Component::getCurrentlyModalComponent());

        if (window == nullptr || ! window->isShowing())
            return;

        // Relies on each DialogWithNoCloseButton that is modal here having a
        // MidiCommunicationDialog as its content.
        auto& dialog = *dynamic_cast<midi::MidiCommunicationDialog*> (window->getContentComponent());
        WindowState state { window->getName(),
                            dialog.getStatusLabel().getText(),
                            dialog.getDetailEditor().getText(),
                            dialog.getDetailEditor().isVisible(),
                            dialog.getRecordLabel().isVisible() ? dialog.getRecordLabel().getText() : juce::String(),
                            dialog.getNumRecordLines(),
                            dialog.getHeight(),
                            dialog.getProgress(),
                            dialog.getCancelButton().isVisible(),
                            dialog.getCloseButton().isVisible(),
                            dialog.getCloseButton().getButtonText(),
                            window->getDesktopWindowStyleFlags() & (juce::ComponentPeer::windowHasCloseButton | juce::ComponentPeer::windowHasMinimiseButton
                                                                    | juce::ComponentPeer::windowHasMaximiseButton) };
        // Stored before onLook acts, so the picture that made a test press a button is among the
        // states even if the window then closes.
        states.push_back (state);

        if (onLook != nullptr)
            onLook (dialog, state);
    }
};

/** The synthesizer commands in the application's communication window,
    against the virtual synthesizer on the real port layer. */
class CommunicationWindowTest : public test::SynthesizerCommandFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the steps below build on it.
        SynthesizerCommandFixture::SetUp();
        auto& manager = x48061_midi::MidiCommunicationManager::getInstance();
        // The manager is a singleton and gets pointers to members of this fixture, so no command
        // may run through it once they are gone.
        manager.setPresenter (&presenter);
        manager.setWriteWarningSetting (&writeWarning);
        // With the warning on, a write would open a question that most tests have nobody to
        // answer; the test of the warning switches it on itself.
        writeWarning.setWarningEnabled (false);
    }

    /** Presses the window's OK once a result is shown, so the command returns. */
    static void pressOkWhenShown (midi::MidiCommunicationDialog& dialog, const WindowState& state)
    {
        // Called at each look. triggerClick posts the click and returns, so the window is not yet
        // closed when this function ends.
        if (state.closeShown && dialog.getCloseButton().isEnabled())
            dialog.getCloseButton().triggerClick();
    }

    static void addFault (x48061_midi::VirtualSynthesizer& synth, VirtualSynthesizerFault::Kind kind, VirtualSynthesizerFault::Target target, int slot = 0)
    {
        // The fault lasts, so retries run into it as well. The slot counts from 0, while the
        // window's texts count from 1.
        synth.addFault ({ kind, target, slot, VirtualSynthesizerFault::always });
    }

    x48061_application::DialogCommunicationPresenter presenter;
    x48061_preferences::PreferencesWriteWarningSetting writeWarning;
};

TEST_F (CommunicationWindowTest, EachCommandShowsItsWindowWhichClosesByItselfOnSuccess)
{
    // The name exists on the synthesizer alone, so finding it in the library at the end proves
    // that a receive stored its data.
    x48061_data::LibraryData onSynthesizer;
    onSynthesizer.getProgram (3).setName ("From synth");
    synthesizer->loadMemory (onSynthesizer);
    // Slow enough for every window to be seen with its status.
    synthesizer->setLatency (15);

    struct Case
    {
        int command;
        // Decides between the two kinds of tuning window: in the table, 8 gives a scale and 1
        // gives an octave.
        int tuningSlot;
        const char* title;
        const char* status;
        // The commands for all data and for programs offer Cancel, while those for a single tuning
        // do not.
        bool cancelable;
    };

    // The first case brings the named program into the library before anything is written, so the
    // writes that follow send the same name back and do not overwrite it.
    const Case cases[] = {
        { CommandIds::receiveAll, 6, "Receive Library Data", "Receiving all data from the tessarine...", true },
        { CommandIds::writeAll, 6, "Write Library Data", "Writing all data to the tessarine...", true },
        { CommandIds::receiveSelectedPrograms, 6, "Receive Program Data", "Receiving program from the tessarine...", true },
        { CommandIds::writeSelectedPrograms, 6, "Write Program Data", "Writing program to the tessarine...", true },
        { CommandIds::receiveTuning, 8, "Receive Tuning Scale", "Receiving scale tuning from the tessarine...", false },
        { CommandIds::receiveTuning, 1, "Receive Tuning Octave", "Receivig octave tuning from the tessarine...", false },
        { CommandIds::writeTuning, 8, "Write Tuning Scale", "Writing scale tuning to the tessarine...", false },
        { CommandIds::writeTuning, 1, "Write Tuning Octave", "Writing octave tuning to the tessarine...", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 3, 7 });
        x48061_data::SelectedTuningSlot::getInstance().setSlot (c.tuningSlot);
        // New in each round, so its states belong to this command's window.
        CommunicationWindowWatcher watcher;

        // No onLook is set, so nothing presses a button: that this call returns shows that the
        // window closed by itself.
        invoke (c.command);

        ASSERT_FALSE (watcher.states.empty()) << "the window was shown";
        EXPECT_EQ (watcher.last().title, c.title);
        EXPECT_EQ (watcher.last().titleBarButtons, 0) << "no close button";
        EXPECT_EQ (watcher.last().height, midi::MidiCommunicationDialog::heightWithoutDetail);
        EXPECT_FALSE (watcher.last().closeShown);
        EXPECT_EQ (watcher.last().cancelShown, c.cancelable);

        // Searches all looks, because the status may change while the command runs and the last
        // look need not show this text.
        const auto statusShown = std::any_of (watcher.states.begin(), watcher.states.end(), [&] (const auto& s) { return s.status == c.status; });
        EXPECT_TRUE (statusShown);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr) << "closed by itself";
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
    }

    EXPECT_EQ (library().getProgram (3).getName().trimEnd(), "From synth");
}

TEST_F (CommunicationWindowTest, ReceiveAllShowsItsProgress)
{
    // A little delay leaves time for looks at a partly filled bar; an instant transfer could go
    // from empty to full between two looks.
    synthesizer->setLatency (3);
    CommunicationWindowWatcher watcher;

    invoke (CommandIds::receiveAll);

    EXPECT_TRUE (watcher.sawProgressBetweenZeroAndOne());
    // A received library is applied as an undoable action, so the undo history tells whether it
    // was applied.
    EXPECT_TRUE (application::ApplicationUndoManager::getInstance().canUndo()) << "the received library was applied";
}

TEST_F (CommunicationWindowTest, CancelByButtonOrEscapeLeavesTheLibraryAsItWas)
{
    for (const auto byEscape : { false, true })
    {
        SCOPED_TRACE (byEscape ? "Escape" : "button");
        synthesizer->setLatency (10);
        // Marks the local library, so that anything taken over from the synthesizer would be
        // noticed by the changed name.
        library().getProgram (0).setName ("Kept");
        // Emptied so that an undo step found afterwards could come from this receive alone.
        application::ApplicationUndoManager::getInstance().clearUndoHistory();

        CommunicationWindowWatcher watcher;
        auto cancelled = false;

        watcher.onLook = [&] (midi::MidiCommunicationDialog& dialog, const WindowState& state)
        {
            // Waits until the receive is under way, and the flag keeps later looks from cancelling
            // a second time.
            if (! cancelled && state.progress > 0.05)
            {
                cancelled = true;

                if (byEscape)
                    test::pressKey (dialog, juce::KeyPress (juce::KeyPress::escapeKey));
                else
                    dialog.getCancelButton().triggerClick();
            }

            // A cancelled command leaves its result on show, so OK has to be pressed as well or
            // invoke would not return.
            pressOkWhenShown (dialog, state);
        };

        invoke (CommandIds::receiveAll);

        ASSERT_TRUE (cancelled);
        EXPECT_EQ (watcher.last().status, "Canceled.");
        EXPECT_EQ (watcher.last().record, "Nothing in the library was changed.");
        // The bar stays where the receive stopped.
        EXPECT_GT (watcher.last().progress, 0.05);
        EXPECT_LT (watcher.last().progress, 1.0);
        EXPECT_TRUE (watcher.last().closeShown);
        EXPECT_EQ (watcher.last().closeText, "OK");
        // The buttons change places: Cancel is gone once OK is shown.
        EXPECT_FALSE (watcher.last().cancelShown);
        EXPECT_EQ (library().getProgram (0).getName().trimEnd(), "Kept");
        EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo());
    }
}

TEST_F (CommunicationWindowTest, EveryFailureShowsItsTextsUntilOk)
{
    using Kind = VirtualSynthesizerFault::Kind;
    using Target = VirtualSynthesizerFault::Target;

    struct Case
    {
        const char* name;
        int command;
        // Prepares the failure, either as a fault in the synthesizer or as a setting of the ports;
        // it runs after the defaults have been restored.
        std::function<void (x48061_midi::VirtualSynthesizer&)> arrange;
        const char* status;
        // An empty text means that the detail box must be hidden, which also makes the window
        // lower.
        const char* detail;
        const char* record;
    };

    // Another program of ours talking on the same ports, while a case lives.
    std::unique_ptr<test::ForeignPortLock> otherProgram;

    // A fault at program slot 4 is reported as "Program 5". Slots 0 to 3 were written before it,
    // hence "Programs 1 to 4 were written", while a failed receive leaves the whole library alone.
    const Case cases[] = {
        { "silent synthesizer", CommandIds::receiveAll, [] (auto& s) { addFault (s, Kind::silent, Target::identity); },
          "Timeout.", "Please check the MIDI port settings in the Librarian.", "Nothing in the library was changed." },
        { "another device", CommandIds::receiveAll, [] (auto&) { midi::MidiDeviceManager::getInstance().setProductId (0x0145); },
          "The connected MIDI device is not a tessarine.", "Please check the MIDI port settings. ", "Nothing in the library was changed." },
        { "Nak to a request", CommandIds::receiveAll, [] (auto& s) { addFault (s, Kind::nak, Target::program, 4); },
          "Failed to communicate with the tessarine.", "", "Program 5 was refused.\nNothing in the library was changed." },
        { "Nak to a dump", CommandIds::writeAll, [] (auto& s) { addFault (s, Kind::nak, Target::program, 4); },
          "Error occurred while writing data.", "Please check tuning or any MIDI dump has finished.",
          "Program 5 was refused.\nPrograms 1 to 4 were written." },
        { "broken dump", CommandIds::receiveTuning, [] (auto& s) { addFault (s, Kind::broken, Target::scale, 0); },
          "Received MIDI message is broken.", "", "User Scale 1 was damaged on the way.\nNothing in the library was changed." },
        { "ports held by another program", CommandIds::receiveAll,
          [&otherProgram] (auto&)
          {
              // Takes the lock for the same port names that the command is about to open, so the
              // command finds them in use.
              otherProgram = std::make_unique<test::ForeignPortLock> (
                  midi::MidiPortLock::getLockFile (midi::MidiPortLock::getKey (portName, portName)));
          },
          "The synthesizer's ports are in use by another program.", "", "" },
        { "manual port that is gone", CommandIds::receiveAll,
          [] (auto&) { midi::MidiDeviceManager::getInstance().setInputPortName ("Gone"); },
          "Failed to open the MIDI port.", "", "" },
        // Last: opening the ports starts a scan, which runs on meanwhile.
        { "no tessarine found by the scan", CommandIds::receiveAll,
          [] (auto&) { midi::MidiDeviceManager::getInstance().setAutoScan (true); },
          "tessarine is not connected.", "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Lets go of the lock from the case before, or the next command would find its ports still
        // in use.
        otherProgram.reset();
        synthesizer->clearFaults();
        auto& devices = midi::MidiDeviceManager::getInstance();
        // Closed so that the next command has to open the ports again and so meets the settings
        // made below.
        devices.closePorts();
        // Takes back what an earlier case may have changed: the product id, the scan and the name
        // of the input port.
        devices.setProductId (x48061_midi::VirtualSynthesizer::productId);
        devices.setAutoScan (false);
        devices.setInputPortName (portName);
        // With this slot the tuning command asks for the first user scale, which is where the
        // broken dump is set.
        x48061_data::SelectedTuningSlot::getInstance().setSlot (6);
        // Has to follow the resets above, since they would wipe out the failure that it prepares.
        c.arrange (*synthesizer);

        CommunicationWindowWatcher watcher;
        watcher.onLook = pressOkWhenShown;
        application::ApplicationUndoManager::getInstance().clearUndoHistory();

        invoke (c.command);

        ASSERT_FALSE (watcher.states.empty());
        const auto& shown = watcher.last();
        EXPECT_EQ (shown.status, c.status);
        EXPECT_EQ (shown.detail, c.detail);
        EXPECT_EQ (shown.detailShown, juce::String (c.detail).isNotEmpty());
        // The record lines come under the status and push the rest down.
        EXPECT_EQ (shown.record, c.record);
        // "Program 5 was refused.\nNothing in the library was changed." counts as two lines, and
        // an empty text as none.
        EXPECT_EQ (shown.recordLines, juce::StringArray::fromLines (c.record).size());
        // The detail box decides the base height, and the record lines add their shift to it, so
        // the two parts vary independently.
        EXPECT_EQ (shown.height, (shown.detailShown ? midi::MidiCommunicationDialog::heightWithDetail
                                                    : midi::MidiCommunicationDialog::heightWithoutDetail)
                                     + midi::MidiCommunicationDialog::getRecordShift (shown.recordLines));
        EXPECT_TRUE (shown.closeShown);
        EXPECT_EQ (shown.closeText, "OK");
        EXPECT_FALSE (shown.cancelShown);
        EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo()) << "nothing applied";
    }
}

TEST_F (CommunicationWindowTest, ACancelOnceTheProgramsAreInLeavesTheBarShort)
{
    // The programs fill the bar once; the scales and octaves follow.
    synthesizer->setLatency (10);
    CommunicationWindowWatcher watcher;
    auto cancelled = false;

    watcher.onLook = [&] (midi::MidiCommunicationDialog& dialog, const WindowState& state)
    {
        // The bar is full once the programs are in, although scales and octaves are still to come,
        // so this cancel falls into that second part.
        if (! cancelled && state.progress >= 1.0)
        {
            cancelled = true;
            dialog.getCancelButton().triggerClick();
        }

        pressOkWhenShown (dialog, state);
    };

    invoke (CommandIds::receiveAll);

    ASSERT_TRUE (cancelled);
    EXPECT_EQ (watcher.last().status, "Canceled.");
    EXPECT_EQ (watcher.last().record, "Nothing in the library was changed.");
    // After the cancel the bar counts all 112 records: 100 programs give 0.893 and one scale more
    // gives 0.902. The tolerance of one and a half records would not let a second scale through.
    EXPECT_NEAR (watcher.last().progress, 100.0 / 112.0, 1.5 / 112.0) << "the programs and at most one scale";
    EXPECT_LT (watcher.last().progress, 1.0);
}

TEST_F (CommunicationWindowTest, EveryRetryShowsOnTheStatusLineAndTheFailureNamesTheRecord)
{
    // Slot 6 is the program that the texts call "Program 7".
    addFault (*synthesizer, VirtualSynthesizerFault::Kind::silent, VirtualSynthesizerFault::Target::program, 6);
    CommunicationWindowWatcher watcher;
    watcher.onLook = pressOkWhenShown;

    invoke (CommandIds::receiveAll);

    juce::StringArray retries;

    // The same line is seen at many looks, so each text is kept once, in the order of its first
    // appearance.
    for (const auto& state : watcher.states)
        if (state.status.contains ("trying again") && ! retries.contains (state.status))
            retries.add (state.status);

    // Each attempt waits a whole (shortened) timeout: every line is seen.
    juce::StringArray expected;

    // The first attempt has no line of its own, so six attempts give five lines, from "2 of 6" to
    // "6 of 6".
    for (int attempt = 2; attempt <= 6; ++attempt)
        expected.add ("Program 7: no answer, trying again (" + juce::String (attempt) + " of 6)");

    // Joined into one text, so that a failure prints both lists in full.
    EXPECT_EQ (retries.joinIntoString ("\n"), expected.joinIntoString ("\n"));

    const auto& shown = watcher.last();
    EXPECT_EQ (shown.status, "Timeout.");
    EXPECT_EQ (shown.record, "Program 7 did not answer.\nNothing in the library was changed.");
    EXPECT_TRUE (shown.closeShown);
    EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo()) << "nothing applied";
}

TEST_F (CommunicationWindowTest, ANewCommandIsRefusedWhileAnotherDialogIsOpen)
{
    // Stands in for an open dialog until the end of the test, without showing one.
    const ui::ModalDialogScope otherDialog;
    CommunicationWindowWatcher watcher;

    // The commands are disabled meanwhile; the manager's entry refuses as well.
    x48061_midi::MidiCommunicationManager::getInstance().receiveLibrary();
    // Gives a window that opened late the time to appear and be recorded; without this, the empty
    // list below would prove nothing.
    test::runMessageLoopFor (50);

    EXPECT_TRUE (watcher.states.empty());
    EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (CommunicationWindowTest, WriteWarningAsksAndTheTickSwitchesItOff)
{
    using x48061_preferences::PreferencesData;
    namespace Keys = x48061_preferences::PreferencesKeys;

    struct Case
    {
        const char* name;
        bool tick;
        bool ok;
        bool warnAfterwards;
        bool written;
    };

    // A tick counts only together with OK, so "Cancel ticked" keeps the warning on. The last case
    // leaves the warning off and its name in the library, which the checks after the loop build
    // on.
    const Case cases[] = {
        { "OK no tick", false, true, true, true },
        { "Cancel ticked", true, false, true, false },
        { "OK ticked", true, true, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Set in each round, so a case does not depend on the answer given in the one before.
        writeWarning.setWarningEnabled (true);
        // The program carries the name of the case, so the name found on the synthesizer tells
        // whether this very write took place.
        library().getProgram (9).setName (c.name);
        x48061_data::LibraryData blank;
        // Blank memory in each round keeps the result of an earlier write from being taken for
        // this one.
        synthesizer->loadMemory (blank);
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 9 });

        WriteWarningComponent* shownWarning = nullptr;
        // Installed before the command, because the warning blocks invoke until somebody answers
        // it.
        test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            auto& warning = test::contentOf<WriteWarningComponent> (window);
            shownWarning = &warning;
            EXPECT_EQ (window.getName(), "Warning");
            EXPECT_EQ (warning.getWidth(), WriteWarningComponent::width);
            EXPECT_EQ (warning.getHeight(), WriteWarningComponent::height);
            EXPECT_FALSE (warning.isDontConfirmTicked()) << "starts unticked";

            if (c.tick)
                test::click (warning.getDontConfirmBox(), { 8, 12 });

            EXPECT_EQ (warning.isDontConfirmTicked(), c.tick);
            (c.ok ? warning.getOkButton() : warning.getCancelButton()).triggerClick();
        });

        invoke (CommandIds::writeSelectedPrograms);

        EXPECT_TRUE (driver.hasActed());
        EXPECT_EQ (PreferencesData::getInstance().getBool (Keys::warnBeforeWriting, true), c.warnAfterwards);
        // Compares two truths: the name has arrived exactly when the case expects a write. trimEnd
        // drops trailing spaces, so the name compares as it was set.
        EXPECT_EQ (synthesizer->getMemory()->getProgram (9).getName().trimEnd() == juce::String (c.name), c.written);
    }

    // Switched off: the next write starts without a question.
    x48061_data::LibraryData blank;
    synthesizer->loadMemory (blank);
    // No driver answers here, so a question would leave the command waiting.
    invoke (CommandIds::writeSelectedPrograms);
    EXPECT_EQ (synthesizer->getMemory()->getProgram (9).getName().trimEnd(), "OK ticked");

    // The preference reaches the file.
    x48061_preferences::PreferencesData::deleteInstance();
    // Read once the preferences instance has been deleted, so the text comes from the file and not
    // from values in memory.
    EXPECT_TRUE (preferences.getFile().loadFileAsString().contains ("<WarnBeforeWriting Value=\"0\""))
        << preferences.getFile().loadFileAsString();
}

TEST_F (CommunicationWindowTest, WriteWarningAnswersReturnAndEscape)
{
    for (const auto& [key, confirmed] : { std::pair { juce::KeyPress::returnKey, true }, std::pair { juce::KeyPress::escapeKey, false } })
    {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by its name.
        test::ModalDialogDriver driver ([key = key] (juce::ResizableWindow& window) { test::pressKey (*window.getContentComponent(), juce::KeyPress (key)); });
        // Asks directly, without a command, and returns once the driver's key has closed the
        // window.
        EXPECT_EQ (WriteWarningComponent::ask().confirmed, confirmed);
        EXPECT_TRUE (driver.hasActed());
    }
}

TEST (CommunicationWindowDriverTest, PortsOfAnotherDriverAskFirstAndCancelStartsNothing)
{
    // Built without the shared fixture, since this test needs ports made in another way; the
    // folder and the language come first, so the rest starts with them.
    const test::PreferencesTestFolder preferences;
    const test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    test::VirtualSynthesizerPorts synthesizer ("tessarine", false);
    x48061_application::DialogCommunicationPresenter presenter;
    x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);
    x48061_data::DataCenter::getInstance().getLibrary().getProgram (0).setName ("Kept");

    // Cancel has to come first: the name "Kept" is still there after it, while OK lets the receive
    // replace it.
    for (const auto goOn : { false, true })
    {
        SCOPED_TRACE (goOn ? "OK" : "Cancel");
        juce::String title, message;
        test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            title = window.getName();
            auto& alert = test::contentOf<AlertDialogComponent> (window);
            message = alert.getMessageBox().getText();
            // In this alert button 1 goes on and button 3 cancels.
            alert.getButton (goOn ? 1 : 3).triggerClick();
        });
        // Works beside the driver: the driver answers the alert, and the watcher records the
        // communication window that may follow.
        CommunicationWindowWatcher watcher;

        x48061_midi::MidiCommunicationManager::getInstance().receiveLibrary();

        EXPECT_TRUE (driver.hasActed());
        EXPECT_EQ (title, "Warning");
        EXPECT_EQ (message, "VELM USB-MIDI Driver is not installed. Certain functions may not work correctly.");
        // Checks both ways: no window after Cancel, and at least one look at it after OK.
        EXPECT_EQ (watcher.states.empty(), ! goOn) << "the communication window follows only OK";
        EXPECT_EQ (x48061_data::DataCenter::getInstance().getLibrary().getProgram (0).getName().trimEnd() == "Kept", ! goOn);
    }

    // The presenter is local and the manager is not, so the pointer has to be taken back before
    // the test ends.
    x48061_midi::MidiCommunicationManager::getInstance().setPresenter (nullptr);
}

TEST_F (CommunicationWindowTest, ATerminationRequestStopsAWriteBetweenRecordsAndEndsOnceItHasStopped)
{
    // Names that differ from a new program's make a written record distinguishable from one that
    // was left alone.
    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
        library().getProgram (i).setName ("Written " + juce::String (i));

    synthesizer->setLatency (5);
    juce::String statusAtTheEnd;
    bool ended = false;

    // The application quits here; the test closes the window as quitting would.
    x48061_application::TerminationRequestFlow flow ([&]
    {
        ended = true;

        if (auto* window = dynamic_cast<midi::DialogWithNoCloseButton*> (juce::Component::getCurrentlyModalComponent()))
        {
            auto& dialog = *dynamic_cast<midi::MidiCommunicationDialog*> (window->getContentComponent());
            // Taken at the moment the flow ends the application: a write still in progress would
            // give the other text and fail the comparison.
            statusAtTheEnd = dialog.isFinished() ? dialog.getStatusLabel().getText() : "(still running)";
            // Nobody presses OK in this test, so closing the window here is what lets invoke
            // return.
            window->exitModalState (1);
        }
    });

    CommunicationWindowWatcher watcher;
    watcher.onLook = [&] (midi::MidiCommunicationDialog&, const WindowState& state)
    {
        // True again at later looks, so the request is repeated; the flow has to put up with that.
        if (state.progress > 0.1)
            flow.request();
    };

    invoke (CommandIds::writeAll);

    EXPECT_TRUE (ended);
    EXPECT_EQ (statusAtTheEnd, "Canceled.") << "the end waits for the process to stop";

    // Every program on the synthesizer is either the one it had or the one
    // written, and the write stopped before the end.
    const auto memory = synthesizer->getMemory();
    // A new program is what the virtual synthesizer held before the write, so a record that was
    // not reached must equal it.
    const x48061_data::ProgramData initial;
    int written = 0;

    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
    {
        const auto& program = memory->getProgram (i);

        // Compares the whole block and not just the name, so a partly written record matches
        // neither side and is reported.
        if (program.getBlock() == library().getProgram (i).getBlock())
            ++written;
        else
            EXPECT_EQ (program.getBlock(), initial.getBlock()) << "program " << i + 1 << " is half written";
    }

    // Together the two bounds show that the write had begun and was stopped before the last
    // program.
    EXPECT_GT (written, 0);
    EXPECT_LT (written, x48061_data::LibraryData::numPrograms);
}

TEST_F (CommunicationWindowTest, ATerminationRequestWithoutACommunicationEndsAtOnce)
{
    int ends = 0;
    x48061_application::TerminationRequestFlow flow ([&] { ++ends; });

    flow.request();
    flow.request();
    // Checked without running the message loop, so with no communication going on the flow has to
    // call back from within request.
    EXPECT_EQ (ends, 1) << "a second request changes nothing";
}

TEST_F (CommunicationWindowTest, TheProgramListHasTheKeyboardAgainAfterTheCommand)
{
    test::RecordingFileOperations files;
    auto& menus = ApplicationMenuManager::getInstance();
    MainAppWindow window ({ menus.getCommandManager(), nullptr, &menus.getCommands(), &files });
    auto& list = window.getMainComponent().getProgramPane().getLeftPane().getProgramList().getListBox();
    // The list must have the focus beforehand, or having it afterwards would say nothing about its
    // return.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return list.hasKeyboardFocus (false); }));

    CommunicationWindowWatcher watcher;
    watcher.onLook = pressOkWhenShown;
    // A lasting fault makes the command fail, so the window stays open until OK is pressed and
    // does not just pass by.
    synthesizer->addFault ({ VirtualSynthesizerFault::Kind::silent, VirtualSynthesizerFault::Target::identity, 0, VirtualSynthesizerFault::always });
    invoke (CommandIds::receiveAll);

    // The message loop has to run, because the focus may come back only after the command has
    // returned.
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return list.hasKeyboardFocus (false); }));
}
} // namespace
