/*
 * Sets up the tuning page tests: a virtual synthesizer session, the main window connected to it,
 * and helpers that act through real mouse and key handling. The constructor resets the shared
 * state and starts a session; a test then calls openWindow, which opens the ports, and
 * showTuningPage before it uses the editor. Helpers that wait run the message loop, because the
 * window and the MIDI traffic make progress through it. Window, ports and session have to be taken
 * down in that order.
 */
#include "TuningPageFixture.h"

#include "application/gui/ApplicationMenuManager.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/live/MidiNoteReceiveTask.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/MidiServiceRegistry.h"
#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"

namespace test
{
namespace
{
// Used for both the input and the output port, so it has to match the name under which the session
// offers its ports.
const juce::String portName = "tessarine (virtual)";

void sendMouse (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers)
{
    auto* peer = component.getPeer();
    // The peer expects positions relative to its own top-level component. Going through the peer
    // lets JUCE find the target and track the button state itself, as with a real mouse.
    const auto inPeer = peer->getComponent().getLocalPoint (&component, position).toFloat();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer, modifiers,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

int countReceived (x48061_midi::VirtualSynthesizer& synthesizer, const std::vector<uint8_t>& message)
{
    const auto entries = synthesizer.getLog().getEntries();
    // Only entries not marked as sent count, and the whole message must match byte for byte.
    return (int) std::count_if (entries.begin(), entries.end(),
                                [&] (const auto& entry) { return ! entry.sent && entry.bytes == message; });
}
} // namespace

TuningPageFixture::TuningPageFixture()
{
    // The fonts are registered before any window is made.
    ui::FontLibrary::getInstance().registerNamedFonts();
    presenter.onFinished = [this] (const auto& state, bool succeeded) { finished.push_back ({ state.title, succeeded }); };
    x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);

    library().initialise();
    application::ApplicationUndoManager::getInstance().clearUndoHistory();
    x48061_data::ActivePageStatus::getInstance().setProgramPageActive();
    startSynthesizer ({ "--virtual" });
}

TuningPageFixture::~TuningPageFixture()
{
    // The window goes first, while the managers and ports it uses still exist.
    window.reset();
    // The managers close their ports before the synthesizer goes.
    SharedStateReset::resetAll();
    session.reset();
}

void TuningPageFixture::startSynthesizer (const juce::StringArray& arguments)
{
    // A restart takes down the window, the ports and the old session in turn, so a test that calls
    // this has to call openWindow again before it touches the editor.
    window.reset();
    midi::MidiDeviceManager::getInstance().closePorts();
    session.reset();

    x48061_midi::VirtualSynthesizerOptions options;
    // A failed ASSERT only leaves this function; the test is marked as failed but the caller
    // carries on.
    ASSERT_TRUE (options.parse (arguments)) << options.getError();
    session = std::make_unique<x48061_midi::VirtualSynthesizerSession>();
    juce::String error;
    ASSERT_TRUE (session->start (options, error)) << error;

    auto& devices = midi::MidiDeviceManager::getInstance();
    devices.setProductId (x48061_midi::VirtualSynthesizer::productId);
    // With the automatic search off, the ports named below are the ones used. They are not opened
    // here but in openWindow.
    devices.setAutoScan (false);
    devices.setInputPortName (portName);
    devices.setOutputPortName (portName);
}

MainAppWindow& TuningPageFixture::openWindow()
{
    auto& menu = x48061_menu::ApplicationMenuManager::getInstance();
    window = std::make_unique<MainAppWindow> (x48061_ui::MainWindowConnections { menu.getCommandManager(), nullptr, &menu.getCommands(), nullptr });
    EXPECT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    EXPECT_TRUE (runMessageLoopUntil ([this] { return window->isShowing(); }));

    // The keyboard focus can only go to a window that has it.
    window->toFront (true);
    // Focus arrives through the window system some time after the request, so the loop runs until
    // the peer reports it.
    EXPECT_TRUE (runMessageLoopUntil ([this] { return window->getPeer() != nullptr && window->getPeer()->isFocused(); }));
    deliverPendingMessages();
    return *window;
}

TuningEditComponent& TuningPageFixture::editor()
{
    return window->getMainComponent().getTuningPane().getEditor();
}

void TuningPageFixture::showTuningPage()
{
    auto& bar = window->getMainComponent().getTabs().getTabbedButtonBar();
    auto* tab = bar.getTabButton (MainComponent::tuningPage);
    click (*tab, tab->getLocalBounds().getCentre());
    // The page status is shared and follows the tab change, so waiting for it makes sure that the
    // page is active before a test uses it.
    EXPECT_TRUE (runMessageLoopUntil ([] { return x48061_data::ActivePageStatus::getInstance().isMicrotuningPageActive(); }));
    deliverPendingMessages();
}

void TuningPageFixture::showProgramPage()
{
    auto& bar = window->getMainComponent().getTabs().getTabbedButtonBar();
    auto* tab = bar.getTabButton (MainComponent::programPage);
    click (*tab, tab->getLocalBounds().getCentre());
    deliverPendingMessages();
}

int TuningPageFixture::countReceivedScaleDumps (const x48061_data::TuneScaleData& scale)
{
    // The expected dump is built for the synthesizer's own channel, since the comparison covers
    // every byte of the message.
    const x48061_midi::SysExGenerator generator (synthesizer().getChannel());
    return countReceived (synthesizer(), generator.createCurrentTuneScaleDataDump (scale));
}

int TuningPageFixture::countReceivedOctaveDumps (const x48061_data::TuneOctData& octave)
{
    const x48061_midi::SysExGenerator generator (synthesizer().getChannel());
    return countReceived (synthesizer(), generator.createCurrentTuneOctDataDump (octave));
}

bool TuningPageFixture::synthesizerHolds (const x48061_data::TuneScaleData& scale)
{
    // Both blocks are read afresh on every pass, so this waits for the dump to arrive and gives
    // false if they still differ at the end.
    return runMessageLoopUntil ([&] { return synthesizer().getCurrentTuneScale().getBlock() == scale.getBlock(); }, 10000);
}

bool TuningPageFixture::synthesizerHolds (const x48061_data::TuneOctData& octave)
{
    return runMessageLoopUntil ([&] { return synthesizer().getCurrentTuneOct().getBlock() == octave.getBlock(); }, 10000);
}

x48061_data::LibraryData& TuningPageFixture::library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

void drag (juce::Component& component, const std::vector<juce::Point<int>>& points,
           const std::function<void()>& whileHeld)
{
    ASSERT_NE (component.getPeer(), nullptr);
    const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);

    // The pointer first moves to the start without a button, so that the press happens over the
    // component. For two points a and b the events are: move to a, press at a, drag to b, release
    // at b. The list must not be empty.
    sendMouse (component, points.front(), {});

    for (const auto& point : points)
        sendMouse (component, point, pressed);

    // Runs before the release, so that a test can look at the state in the middle of a drag.
    if (whileHeld)
        whileHeld();

    sendMouse (component, points.back(), {});
}

juce::TextEditor* openTextBox (juce::Slider& control)
{
    click (control, control.getLocalBounds().getCentre());

    // A JUCE slider keeps its text box as a child Label, whose editor exists only while it is
    // being edited. The result is null if the click did not open it or if there is no Label.
    for (auto* child : control.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label->getCurrentTextEditor();

    return nullptr;
}

void typeInto (juce::Slider& control, const juce::String& text, bool settle)
{
    auto* editor = openTextBox (control);
    ASSERT_NE (editor, nullptr) << "the click did not open the text box";
    editor->selectAll();

    for (auto character : text)
        editor->keyPressed (juce::KeyPress (0, {}, character));

    // Return commits the text, and the label may then remove its editor, so the pointer is not
    // used after this line.
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    // Without settling, messages queued by the commit stay undelivered, and the caller can check
    // what has happened up to that point.
    if (settle)
        deliverPendingMessages();
}
} // namespace test
