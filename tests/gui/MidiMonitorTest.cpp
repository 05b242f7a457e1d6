/*
 * Runs a library receive, a port scan and single notes against a virtual synthesizer and checks
 * the rows that the debug window's MIDI monitor records for them. The fixture holds the
 * preferences folder, the synthesizer, the presenter and the window, and hands the presenter to
 * the shared communication manager. Each test starts some traffic, runs the message loop until the
 * expected rows are there, and then compares the recorded events as text. The save tests replace
 * the monitor's file chooser with a lambda, so the path is fixed in advance.
 */
#include "GuiTestSupport.h"
#include "VirtualSynthesizerPorts.h"

#include "application/PreferencesTestFolder.h"
#include "ui/gui/debug/DebugWindow.h"
#include "data/library/DataCenter.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/sysex/MidiTrafficLine.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

#include <gtest/gtest.h>

namespace
{
/** The identity request, 100 program, 6 scale and 6 octave requests, each answered. */
constexpr size_t receiveAllMessages = 2 * 113;

/** The debug window's MIDI monitor while the whole communication stack talks
    to the virtual synthesizer. */
class MidiMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is a singleton that outlives the fixture, so each test points it at its own
        // presenter before any traffic starts.
        x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);
        window.setVisible (true);
    }

    x48061_debug::MidiMonitorComponent& monitor() { return window.getMonitor(); }

    // Builds the texts anew from the recorder on every call, one per event and in the same order,
    // so an index into the result is also an index into getEvents(). Polling conditions can
    // therefore call it repeatedly.
    juce::StringArray descriptions()
    {
        juce::StringArray result;

        for (const auto& event : monitor().getRecorder().getEvents())
            result.add (x48061_midi::MidiTrafficLine::make (event).description);

        return result;
    }

    test::PreferencesTestFolder preferences;
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    test::VirtualSynthesizerPorts synthesizer;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    x48061_debug::DebugWindow window;
};

TEST_F (MidiMonitorTest, ShowsAWholeReceiveAllNewestAtTheBottom)
{
    x48061_midi::MidiCommunicationManager::getInstance().receiveLibrary();

    // Waits for the text of the last reply rather than for a row count, because a leftover row at
    // the start would end a count one message early. The size check keeps the index from becoming
    // -1 while nothing is recorded.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { const auto names = descriptions(); return names.size() > 0 && names[names.size() - 1] == "Octave tuning dump 6"; }, 20000))
        << descriptions().joinIntoString ("\n");

    // A live transmission left over from before may come first; the receive
    // is the last rows.
    const auto all = descriptions();
    // 113 requests with their answers make 226 rows. With 227 recorded, first is 1 and the
    // leftover row 0 is cut off below; with fewer than 226 it would be negative, hence the ASSERT.
    ASSERT_GE (all.size(), (int) receiveAllMessages);
    const auto first = all.size() - (int) receiveAllMessages;
    juce::StringArray names (all);
    names.removeRange (0, first);

    EXPECT_EQ (names[0], "Identity request");
    EXPECT_EQ (names[1], "Identity reply: tessarine, channel 1");
    EXPECT_EQ (names[2], "Program dump request 001");
    EXPECT_EQ (names[3], "Program dump 001");
    EXPECT_TRUE (names.contains ("Program dump 100"));
    EXPECT_TRUE (names.contains ("Scale tuning dump 6"));
    EXPECT_EQ (names[names.size() - 2], "Octave tuning dump request 6");
    EXPECT_EQ (names[names.size() - 1], "Octave tuning dump 6");

    const auto& events = monitor().getRecorder().getEvents();
    EXPECT_EQ (events[(size_t) first].direction, midi::MidiTrafficEvent::Direction::sent);
    EXPECT_EQ (events[(size_t) first].port, "tessarine (virtual)");
    EXPECT_EQ (events[(size_t) first + 1].direction, midi::MidiTrafficEvent::Direction::received);

    // The view follows the newest message.
    auto& list = monitor().getList();
    // The position is taken relative to the list component, so it includes the scroll offset; a
    // row scrolled out of view has its centre outside the local bounds.
    const auto lastRowArea = list.getRowPosition (monitor().getNumRows() - 1, true);
    EXPECT_TRUE (list.getLocalBounds().contains (lastRowArea.getCentre())) << "the newest row is on screen";

    test::writeSnapshot (window, "midi-monitor");
}

TEST_F (MidiMonitorTest, ShowsThePortScan)
{
    auto& devices = midi::MidiDeviceManager::getInstance();
    devices.setAutoScan (true);
    devices.startScan();

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return devices.isScanCompleted(); }, 10000));
    // A completed scan does not by itself prove that its messages have reached the monitor, so the
    // request and the reply are awaited separately.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return monitor().getNumRows() >= 2; }));

    const auto names = descriptions();
    EXPECT_TRUE (names.contains ("Device search request (output port 0)")) << names.joinIntoString ("\n");
    EXPECT_TRUE (names.contains ("Device search reply: tessarine (output port 0)")) << names.joinIntoString ("\n");
}

TEST_F (MidiMonitorTest, SavesTheLogThroughTheChooserAndClears)
{
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    synthesizer->playNote (60, 90);
    synthesizer->releaseNote (60);
    // One row for the note on and one for its release.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return monitor().getNumRows() == 2; }));

    const test::TemporaryFolder folder;
    const auto file = folder.getFile ("midi.txt");
    monitor().chooseLogFile = [&] { return file; };

    test::click (monitor().getSaveButton(), { 10, 10 });

    const auto lines = juce::StringArray::fromLines (file.loadFileAsString().trimEnd());
    // A heading line and the two notes; trimEnd keeps trailing line breaks out of the count.
    ASSERT_EQ (lines.size(), 3) << file.loadFileAsString();
    EXPECT_TRUE (lines[0].startsWith ("tessarine Patchbook MIDI log"));
    // The last three numbers are the raw bytes in hex: 90 is note on for channel 1, 3C is note 60
    // and 5A is velocity 90.
    EXPECT_TRUE (lines[1].contains ("  IN   tessarine (virtual)  Note on 60, velocity 90, channel 1  90 3C 5A")) << lines[1];
    EXPECT_TRUE (lines[2].contains ("Note off 60")) << lines[2];

    // A cancelled chooser writes nothing.
    monitor().chooseLogFile = [] { return juce::File(); };
    EXPECT_FALSE (monitor().saveLog());

    test::click (monitor().getClearButton(), { 10, 10 });
    EXPECT_EQ (monitor().getNumRows(), 0);
}

TEST_F (MidiMonitorTest, AFailedSaveSaysSo)
{
    // A folder that cannot exist: its place is taken by a file.
    const test::TemporaryFolder folder;
    // A regular file named "plain" makes "plain/midi.txt" impossible to create, whatever rights
    // the test runs with.
    ASSERT_TRUE (folder.getFile ("plain").replaceWithText ("x"));
    const auto file = folder.getFile ("plain/midi.txt");
    monitor().chooseLogFile = [&] { return file; };

    juce::String shownMessage;
    // Has to exist before saveLog() is called, since the alert is answered inside that call. The
    // text is copied out because the dialog is gone afterwards.
    test::ModalDialogDriver driver ([&] (juce::ResizableWindow& dialog)
    {
        shownMessage = test::contentOf<AlertDialogComponent> (dialog).getMessageBox().getText();
        dialog.exitModalState (1);
    });

    EXPECT_FALSE (monitor().saveLog());
    EXPECT_TRUE (driver.hasActed());
    EXPECT_EQ (shownMessage, "The log could not be written to " + file.getFullPathName() + ".");
}
} // namespace
