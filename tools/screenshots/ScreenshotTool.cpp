// Writes pictures of the application's windows, in English and in Japanese,
// to the folder named on the command line: one PNG per scene and language.
//
//     screenshots OUTPUT-FOLDER
//
// It needs a display (run it under xvfb-run). Each language runs in a child
// process of its own, since the language is chosen once per process from the
// locale. A scene is one function below that puts the windows in a state and
// returns the picture; add it to the table in makeScenes().

#include "ScreenshotSession.h"

#include "FactoryPresetData.h"

#include "application/PreferencesData.h"
#include "ui/window/ApplicationCommandIds.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/gui/debug/DebugWindow.h"
#include "application/gui/FileDialogProcessor.h"
#include "application/gui/FileDiscardChecker.h"
#include "application/gui/LibraryRecoveryQuestion.h"
#include "application/gui/NativeFilePicker.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "ui/gui/preferences/PreferencesDialog.h"
#include "data/text/CBWXResource.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/SelectedProgramStatus.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileManager.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/io/UserRuntimeFolder.h"
#include "midi/engine/MidiCommunicationSession.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiPortLock.h"
#include "midi/live/NoteOnOffReceiver.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/WriteLibraryProcess.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/drag/ProgramListDragItem.h"
#include "ui/gui/dialogs/AboutDialog.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/images/ApplicationImages.h"
#include "ui/gui/dialogs/ConnectionCheckComponent.h"
#include "ui/gui/dialogs/ConnectionCheckDialog.h"
#include "ui/gui/dialogs/DialogWithNoCloseButton.h"
#include "ui/gui/dialogs/MidiCommunicationDialog.h"
#include "ui/gui/presets/PresetInformationDialog.h"
#include "ui/gui/presets/PresetInformationEditComponent.h"
#include "ui/gui/presets/PresetListComponent.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "ui/gui/programlist/ProgramListItemComponentWrapper.h"
#include "ui/gui/programlist/ProgramListView.h"
#include "ui/gui/window/ProgramPaneComponent.h"
#include "ui/gui/tuning/ProgramTuningEditComponent.h"
#include "ui/gui/tuning/TuningImportComponent.h"
#include "ui/gui/tuning/TuningTemplateComponent.h"
#include "ui/gui/dialogs/WriteWarningComponent.h"

#include <fcntl.h>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace
{
using Fault = x48061_midi::VirtualSynthesizerFault;

// The scenes run in table order on one shared session, so a scene that changes the selection, a
// page or the data has to put it back, or the change shows in the pictures after it.
struct Scene
{
    // Becomes the first part of the file name: "header-2x" in the English run gives
    // header-2x-en.png. Names must differ, since writing a picture deletes a file that already has
    // its name.
    juce::String name;
    // Returns the finished picture. A null image is how a scene reports failure: it is not
    // written, and the process ends with status 1 while the remaining scenes still run.
    std::function<juce::Image (ScreenshotSession&)> capture;
};

juce::Image mainWindowScene (ScreenshotSession& session)
{
    return ScreenshotSession::capture (session.getMainWindow());
}

// The tab is switched by index and the loop is left to settle before the capture, so that the page
// change has been laid out and painted. The program page is put back because later scenes expect
// to start from it.
juce::Image tuningPageScene (ScreenshotSession& session)
{
    auto& tabs = session.getMainWindow().getMainComponent().getTabs();
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (session.getMainWindow());
    tabs.setCurrentTabIndex (MainComponent::programPage);
    return picture;
}

// Passes just the header component rather than the window, at scale 2, so a header of 600 by 40
// comes out as 1200 by 80 pixels.
juce::Image headerCloseUpScene (ScreenshotSession& session)
{
    return ScreenshotSession::capture (session.getMainWindow().getMainComponent().getHeader(), 2.0f);
}

// Fetches the list through the page's index, so it works whichever tab is in front. The cast is to
// a reference: if the page held another type of component it would throw std::bad_cast rather than
// give null.
ProgramListComponent& programListOf (ScreenshotSession& session)
{
    auto& tabs = session.getMainWindow().getMainComponent().getTabs();
    return dynamic_cast<ProgramPaneComponent&> (*tabs.getTabContentComponent (MainComponent::programPage)).getLeftPane().getProgramList();
}

/** The program list with three rows selected and, for a while, the widest
    possible name in row 2. */
juce::Image programListSelectionScene (ScreenshotSession& session)
{
    ScreenshotSession::settle();
    // Indices start at 0, so program 1 is row 2 of the list. The name program is a reference into
    // the live library, while saved is a full copy, which is what makes the assignment after the
    // capture a restore.
    auto& program = x48061_data::DataCenter::getInstance().getLibrary().getProgram (1);
    const auto saved = program;
    // The name goes straight into the data, so the list has to be told through dataChanged(), here
    // and again after the restore.
    program.setName ("WWWWWWWWWWWW");
    programListOf (session).dataChanged();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 1, 2, 3 });
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (session.getMainWindow());
    program = saved;
    programListOf (session).dataChanged();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    ScreenshotSession::settle();
    return picture;
}

/** The note under a name that a rename cut short and stripped of a
    character the synthesizer cannot show; the name is put back afterwards. */
juce::Image programRenameNoteScene (ScreenshotSession& session)
{
    // Counts from 0, so this is the fourth program. The same number serves as library index,
    // selected program and list row.
    constexpr int row = 3;
    auto& program = x48061_data::DataCenter::getInstance().getLibrary().getProgram (row);
    const auto saved = program;
    auto& listBox = programListOf (session).getListBox();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ row });
    ScreenshotSession::settle();

    // A table gives no component for a cell that is off screen or out of range, and the cast turns
    // any other type into null as well. The row is therefore selected and the loop settled before
    // the cell is asked for.
    auto* cell = dynamic_cast<ProgramListItemComponentWrapper*> (listBox.getCellComponent (x48061_ui::ProgramListView::nameColumn, row));

    if (cell == nullptr)
        return {};

    auto& label = cell->getLabel();
    label.showEditor();

    // The two escaped bytes are the UTF-8 form of the multiplication sign, the character the
    // synthesizer cannot show, and the space after them ends the escape. The false leaves out the
    // text change message, so the text is taken in when the editor closes.
    if (auto* editor = label.getCurrentTextEditor())
        editor->setText (juce::String::fromUTF8 ("Strings \xc3\x97 Ensemble"), false);

    // The false means the editor's contents are kept, not discarded, so this ends the edit as a
    // rename. With true the typed text would be thrown away and there would be no note to picture.
    label.hideEditor (false);
    ScreenshotSession::settle();
    const auto picture = ScreenshotSession::capture (session.getMainWindow());
    label.getNameNote().hide();

    // The saved copy is assigned back directly instead of undoing the rename. Clearing the history
    // and the modified flag afterwards leaves later scenes with neither an undo step nor unsaved
    // changes from this one.
    program = saved;
    application::ApplicationUndoManager::getInstance().clearUndoHistory();
    application::DataEditStatus::getInstance().setModified (false);
    programListOf (session).dataChanged();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    ScreenshotSession::settle();
    return picture;
}

/** The program list while a drag is over it: rows 2 and 3 of the list (an
    insertion line) or preset programs (the target row lit). */
juce::Image programListDragScene (ScreenshotSession& session, const juce::var& description)
{
    // The drag is acted out by calling the list's drop target methods, without a mouse. What the
    // list draws depends on the description, so the same function serves rows being moved and
    // presets being brought in.
    auto& list = programListOf (session);
    auto& listBox = list.getListBox();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 1, 2 });
    ScreenshotSession::settle();

    // There is no source component, just the description and a position, whose y works out as 28 +
    // 150 - 4 = 174. Moving that point changes which row the list takes as the target.
    const juce::DragAndDropTarget::SourceDetails details (description, nullptr, { 300, 28 + 25 * 6 - 4 });
    // The calls follow the order of a real drag, where a target is asked for its interest before
    // the drag enters it. The answer is not needed here.
    listBox.isInterestedInDragSource (details);
    listBox.itemDragEnter (details);
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (session.getMainWindow());
    // The drag leaves instead of dropping, so the list clears its marks and no program is moved or
    // replaced.
    listBox.itemDragExit (details);
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    ScreenshotSession::settle();
    return picture;
}

/** The main window with one of its menus open, drawn over it. */
juce::Image menuScene (ScreenshotSession& session, int menuIndex)
{
    auto& window = session.getMainWindow();
    auto* menuBar = dynamic_cast<juce::MenuBarComponent*> (window.getMenuBarComponent());

    if (menuBar == nullptr)
        return {};

    menuBar->showMenu (menuIndex);
    ScreenshotSession::settle();

    juce::Component* menu = nullptr;

    // An open menu is a desktop window of its own, and JUCE gives it the name "menu". The loop
    // runs from the highest index down and does not stop at a match, so with several showing the
    // one with the lowest index is used.
    for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c->getName() == "menu" && c->isShowing())
            menu = c;

    // The picture covers both windows, since a menu may reach past the main window's edge. With
    // the window at (100, 100) sized 800 by 600 and the menu at (120, 150) sized 200 by 700, the
    // area is 800 by 750 and the menu is drawn at (20, 50).
    const auto area = menu != nullptr ? window.getScreenBounds().getUnion (menu->getScreenBounds()) : window.getScreenBounds();
    // The last argument clears the image, so parts of the area that neither window covers stay
    // transparent.
    juce::Image picture (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    {
        juce::Graphics g (picture);

        // The window comes first and the menu second, so the menu lands on top. If no menu was
        // found its entry is null and is skipped, and the picture shows the window alone.
        for (auto* c : { static_cast<juce::Component*> (&window), menu })
            if (c != nullptr)
                g.drawImageAt (ScreenshotSession::capture (*c), c->getScreenX() - area.getX(), c->getScreenY() - area.getY());
    }

    // The menu is closed and the loop settled so that the next menu scene does not find this one
    // still showing in its search of the desktop.
    juce::PopupMenu::dismissAllActiveMenus();
    ScreenshotSession::settle();
    return picture;
}

/** Opens a modal dialog, takes its picture once it is on the screen and
    closes it again. */
juce::Image modalDialogScene (const std::function<void()>& showDialog)
{
    // Shared with the timer's function, which keeps its own reference. The image therefore still
    // exists if the dialog closes before the delay is over and the function fires after this scene
    // has returned.
    auto picture = std::make_shared<juce::Image>();

    // Set going before the dialog opens, because showDialog() has to block in a modal loop until
    // the dialog is closed. The timer fires inside that loop, takes the picture and ends the loop
    // with result 0, and the picture is read after that.
    juce::Timer::callAfterDelay (500, [picture]
    {
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
        {
            *picture = ScreenshotSession::capture (*modal->getTopLevelComponent());
            modal->exitModalState (0);
        }
    });

    showDialog();
    return *picture;
}

// The texts are looked up by key when the dialog opens, so they come out in the language of the
// process. Every message type gets the same title; type decides the kind of dialog.
juce::Image messageDialogScene (int type, const char* messageKey)
{
    return modalDialogScene ([type, messageKey]
    {
        ui::AlertDialog::show (type, CBWXResource::getInstance().getText ("CommonErrorDialogTitle"),
                               CBWXResource::getInstance().getText (messageKey));
    });
}

/** The preferences dialog with named ports: the virtual synthesizer's and a
    second pair, as a machine with one more MIDI device shows them. */
juce::Image preferencesDialogScene (ScreenshotSession&)
{
    namespace Keys = x48061_preferences::PreferencesKeys;

    // The further pair of ports is added before the synthesizer is built on the service. That
    // order matters, because back() below takes the last port of each list as the one the dialog
    // shows as chosen.
    auto service = std::make_shared<midi::VirtualMidiService>();
    service->addInputPort ({ "Midi Through Port-0" });
    service->addOutputPort ({ "Midi Through Port-0" });
    const x48061_midi::VirtualSynthesizer synthesizer (service);
    midi::MidiServiceRegistry::setActiveService (service);

    auto& preferences = x48061_preferences::PreferencesData::getInstance();
    // Automatic scanning is switched off while the dialog is open so that it shows ports chosen by
    // name. Afterwards it is set to true rather than to a remembered value, so the scene takes it
    // that scanning was on before.
    preferences.setBool (Keys::midiPortAutoScan, false);
    preferences.setString (Keys::midiInPort, service->getInputPorts().back().name);
    preferences.setString (Keys::midiOutPort, service->getOutputPorts().back().name);

    const auto picture = modalDialogScene ([] { x48061_preferences::PreferencesDialog::show (midi::MidiDeviceManager::getInstance()); });

    preferences.setBool (Keys::midiPortAutoScan, true);
    // The registry lets go of the service before the synthesizer and the service go out of scope
    // at the end of the function.
    midi::MidiServiceRegistry::setActiveService (nullptr);
    return picture;
}

/** The MICROTUNING page after the setup has put the editor in a state; the
    PROGRAM page again afterwards. */
juce::Image tuningEditorScene (ScreenshotSession& session, const std::function<void (TuningEditComponent&)>& setUp)
{
    auto& tabs = session.getMainWindow().getMainComponent().getTabs();
    auto& editor = session.getMainWindow().getMainComponent().getTuningPane().getEditor();
    auto& window = session.getMainWindow();
    // Taken before the resize, so the window gets back both its size and its position and the
    // following scenes have their usual height.
    const auto bounds = window.getBounds();

    // Tall enough for the keyboard guide's page labels, as the window is
    // once the user has given it the height it keeps from then on.
    window.setSize (bounds.getWidth(), 640);
    // The page is brought to the front and settled before setUp touches the editor, so buttons are
    // pressed and notes played on a page that is already showing. A second settle lets the result
    // be painted.
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    ScreenshotSession::settle();
    setUp (editor);
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (session.getMainWindow());

    // Back to user scale 1 on page 5, no keys lit, the program page.
    editor.buttonClicked (&editor.getScaleButton (0));
    // As in showScalePage(), the model and the editor are both given the page.
    editor.getModel().setScalePage (5);
    editor.octaveSelected (5);
    tabs.setCurrentTabIndex (MainComponent::programPage);
    window.setBounds (bounds);
    ScreenshotSession::settle();
    return picture;
}

// The page is set in the model first and the editor is told second. Scenes that also choose a
// scale do so before calling this, for example scale button 1 and then page 10.
void showScalePage (TuningEditComponent& editor, int page)
{
    editor.getModel().setScalePage (page);
    editor.octaveSelected (page);
}

/** The synthesizer plays these notes (held), as the note receiver hears them. */
void playNotes (TuningEditComponent& editor, std::initializer_list<int> notes)
{
    // Answers the receiver's questions from the editor's model at the time they are asked, so a
    // page chosen just before the notes are played is the one the receiver works with.
    struct Owner : x48061_midi::NoteOnOffReceiver::Owner
    {
        explicit Owner (TuningEditComponent& e) : editor (e) {}
        int getSelectedTuning() const override { return editor.getModel().getSelectedTuningSlot(); }
        int getDisplayedOctave() const override { return editor.getModel().getScalePage(); }
        TuningEditComponent& editor;
    } owner (editor);

    // The receiver lives for the length of this function. No note-off is sent, so the keys are
    // still lit when the caller takes its picture, and tuningEditorScene() clears them afterwards.
    x48061_midi::NoteOnOffReceiver receiver (owner);
    receiver.addListener (&editor);

    for (int note : notes)
    {
        // A note-on message on MIDI channel 1: note 60 becomes the bytes 90 3C 64 in hexadecimal.
        // The velocity must not be 0, since a note-on with velocity 0 counts as a note-off.
        const uint8_t bytes[] = { 0x90, (uint8_t) note, 100 };
        receiver.OnShortMessage (midi::MidiDeviceManager::getInstance().getMidi(), CBWXMidiMessage (bytes, sizeof (bytes)));
    }

    // Runs while the receiver and its owner still exist, so updates that the notes set off are
    // handled before the two are destroyed.
    ScreenshotSession::settle();
}

/** A virtual synthesizer on the communication ports while it lives. */
class VirtualSynthesizerScope
{
public:
    // The service is made active first, the synthesizer is then built on it, and last the device
    // manager is pointed at the synthesizer's ports, with one name for both input and output.
    // Scanning is off so that these names are the ones in use.
    explicit VirtualSynthesizerScope (int latencyMs)
    {
        midi::MidiServiceRegistry::setActiveService (service);
        x48061_midi::VirtualSynthesizer::Settings settings;
        settings.latencyMs = latencyMs;
        synthesizer = std::make_unique<x48061_midi::VirtualSynthesizer> (service, settings);

        auto& devices = midi::MidiDeviceManager::getInstance();
        devices.setProductId (x48061_midi::VirtualSynthesizer::productId);
        devices.setAutoScan (false);
        devices.setInputPortName (settings.portName);
        devices.setOutputPortName (settings.portName);
    }

    // Takes things down from the user's end: the ports are closed while the synthesizer and its
    // service still exist, then the synthesizer goes, then the registry's hold on the service. The
    // product id, scan setting and port names are left as the constructor set them.
    ~VirtualSynthesizerScope()
    {
        midi::MidiDeviceManager::getInstance().closePorts();
        synthesizer.reset();
        midi::MidiServiceRegistry::setActiveService (nullptr);
    }

    x48061_midi::VirtualSynthesizer& getSynthesizer() { return *synthesizer; }

private:
    // Initialised before the constructor's body runs, which needs it there, and declared before
    // the synthesizer so that it is destroyed after it.
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    std::unique_ptr<x48061_midi::VirtualSynthesizer> synthesizer;
};

/** Holds the lock of the virtual synthesizer's ports with a descriptor of its
    own, as another program talking to the synthesizer would. */
class OtherProgramOnThePorts
{
public:
    OtherProgramOnThePorts()
    {
        // These are the default settings, and VirtualSynthesizerScope takes its port name from the
        // same place. The two must agree, because the lock file's key is made from the names and a
        // different name would lock a different file.
        const auto name = x48061_midi::VirtualSynthesizer::Settings {}.portName;
        // Comes before the open, since O_CREAT creates a file but not the folder it belongs in.
        file::UserRuntimeFolder::prepare (file::UserRuntimeFolder::get());
        const auto lockFile = midi::MidiPortLock::getLockFile (midi::MidiPortLock::getKey (name, name));
        // Close-on-exec keeps the descriptor from passing to a program started meanwhile, which
        // would hold the lock for as long as it ran. Mode 0600 limits a newly created file to its
        // owner.
        descriptor = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);

        // An flock lock belongs to the opened file, not to the process, so a second open in this
        // same process is refused just as one in another program would be. LOCK_NB makes the call
        // return at once instead of waiting when the lock is already taken.
        if (descriptor >= 0)
            ::flock (descriptor, LOCK_EX | LOCK_NB);
    }

    // Closing the descriptor also gives up the lock, so no separate unlock is needed.
    ~OtherProgramOnThePorts()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

private:
    // Negative while no file is open, in which case both the lock and the close are skipped.
    int descriptor = -1;
};

/** Shows a modal window and takes its picture once windowIfReady, asked
    about the modal component every 20 ms, gives the window to take: after a
    settling time, so that progress bars reach their values. */
juce::Image captureModalWindowOnceReady (const std::function<juce::Component* (juce::Component* modal)>& windowIfReady,
                                         int settleMs, const std::function<void()>& show)
{
    juce::Image picture;

    struct Watcher : juce::Timer
    {
        std::function<void()> look;
        void timerCallback() override { look(); }
    } watcher;

    // Captures by reference, which holds because show() blocks: the callback runs while this
    // function is still on the stack, and the timer stops when the watcher is destroyed on return.
    watcher.look = [&]
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        auto* window = modal != nullptr ? windowIfReady (modal) : nullptr;

        // Nothing to take yet, because no modal component is open or it is not in the wanted
        // state. The timer keeps running and asks again 20 ms later.
        if (window == nullptr)
            return;

        // Has to come before the dispatch loop below. That loop delivers timer callbacks too, so a
        // running timer would call this function again from inside itself during the settling
        // time.
        watcher.stopTimer();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMs);
        picture = ScreenshotSession::capture (*window);
        window->exitModalState (0);
    };

    // Started before show(), which returns once the modal window is closed. After that there would
    // be nothing left to watch.
    watcher.startTimer (20);
    show();
    return picture;
}

/** Runs a whole-library receive (or write) in the communication window
    against a synthesizer with the fault given, if any, and takes its picture
    once the dialog is in the state asked for. */
juce::Image communicationScene (int latencyMs, std::optional<x48061_midi::VirtualSynthesizerFault::Kind> faultKind,
                                std::function<bool (midi::MidiCommunicationDialog&)> ready, bool portsInUse = false,
                                x48061_midi::VirtualSynthesizerFault::Target faultTarget = x48061_midi::VirtualSynthesizerFault::Target::identity,
                                int faultSlot = 0, bool write = false)
{
    VirtualSynthesizerScope synthesizer (latencyMs);
    // Declared after the synthesizer's scope, so the lock is released first when the scene ends.
    // It is held through the whole run, and the process meets ports that are already taken.
    std::optional<OtherProgramOnThePorts> otherProgram;

    if (portsInUse)
        otherProgram.emplace();

    // Added before the process starts. With the default target the fault strikes the identity
    // exchange; with target program and slot 6 it concerns the seventh program, as slots count
    // from 0. The last value keeps the fault in force for repeated tries too.
    if (faultKind.has_value())
        synthesizer.getSynthesizer().addFault ({ *faultKind, faultTarget, faultSlot, x48061_midi::VirtualSynthesizerFault::always });

    // A library of the scene's own: a receive fills it and a write sends from it, so the programs
    // in the session's library stay as the other scenes need them.
    x48061_data::LibraryData target;
    std::unique_ptr<midi::MidiCommunicationProcess> made;

    if (write)
        made = std::make_unique<x48061_midi::WriteLibraryProcess> (target);
    else
        made = std::make_unique<x48061_midi::ReceiveLibraryProcess> (target);

    auto& process = *made;
    // The return type is spelled out because the function returns a pointer of a derived window
    // type where a plain component is expected. The reference to ready is good for as long as the
    // call runs.
    return captureModalWindowOnceReady ([&ready] (juce::Component* modal) -> juce::Component*
    {
        // The state is asked for once both the window and its content have the expected types.
        // Another modal component counts as not ready, and the polling goes on.
        auto* window = dynamic_cast<midi::DialogWithNoCloseButton*> (modal);
        auto* dialog = window != nullptr ? dynamic_cast<midi::MidiCommunicationDialog*> (window->getContentComponent()) : nullptr;
        return dialog != nullptr && ready (*dialog) ? window : nullptr;
    },
    500, // the bar moves towards the process's value in small steps of its own
    [&process] { midi::DialogWithNoCloseButton::showCommunication (process.getTitle(), process); });
}

/** The connection check after a run against a synthesizer behind a MIDI loop. */
juce::Image connectionCheckScene()
{
    VirtualSynthesizerScope synthesizer (20);
    // The echo applies to any target and does not wear off, so the check meets the loop from its
    // first message to its last.
    synthesizer.getSynthesizer().addFault ({ x48061_midi::VirtualSynthesizerFault::Kind::echo,
                                             x48061_midi::VirtualSynthesizerFault::Target::any, 0,
                                             x48061_midi::VirtualSynthesizerFault::always });
    return captureModalWindowOnceReady ([] (juce::Component* modal) -> juce::Component*
    {
        auto* window = dynamic_cast<juce::ResizableWindow*> (modal->getTopLevelComponent());
        auto* content = window != nullptr ? dynamic_cast<ConnectionCheckComponent*> (window->getContentComponent()) : nullptr;
        // The picture waits for the check to finish. Until then this gives null and is asked
        // again, and once the window is returned the settling time of one second begins.
        return content != nullptr && content->isCheckFinished() ? window : nullptr;
    },
    1000, // the bar moves towards the end in small steps of its own
    [] { ui::ConnectionCheckDialog::show(); });
}

/** The debug window's MIDI monitor after a whole-library receive. */
juce::Image midiMonitorScene()
{
    VirtualSynthesizerScope synthesizer (0);
    // The window is open before the receive starts, so that its monitor is there while the
    // messages pass.
    x48061_debug::DebugWindow window;
    window.setVisible (true);

    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);
    midi::MidiCommunicationSession (process).runToCompletion();

    auto& monitor = window.getMonitor();
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;

    // Dispatching messages here is what lets rows arrive in the monitor. The loop ends at 226 rows
    // or after ten seconds, whichever comes first, and the picture is taken in both cases.
    while (monitor.getNumRows() < 2 * 113 && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    ScreenshotSession::settle();
    return ScreenshotSession::capture (window);
}

/** The preset window over the factory pack and a second pack, in the state
    that arrange puts its tree in. */
juce::Image presetWindowScene (const std::function<void (juce::TreeView&)>& arrange)
{
    auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();

    // Adds the second pack once: the first preset window scene finds one pack and makes it two,
    // and the later ones find two and leave them. The new pack is a copy of the first with other
    // information, so its programs are the same.
    if (presets.getNumPresets() == 1)
    {
        auto second = presets.getPreset (0);
        second.setInformation ({ "Studio Pack", "Studio Pack", "", "", "", "", 1, 100 });
        presets.addPreset (second);
    }

    // The rows take the height that start-up gives them.
    x48061_preferences::PreferencesData::getInstance().addStartupDefaults();
    x48061_preferences::PreferencesDataUpdater().applyListSizes();
    ScreenshotSession::settle();

    auto& manager = x48061_ui::PresetWindowManager::getInstance();
    manager.showWindow();
    // Belongs to the manager and is valid until the window is deleted below, so the picture has to
    // be taken before that.
    auto& window = *manager.getWindow();
    arrange (window.getPresetList().getTreeView());
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (window);
    manager.deleteWindowKeepingItsState();

    // Selecting preset rows put the main window in preset mode; the scenes
    // after this one show the library's first program again.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    x48061_data::CurrentProgramData::getInstance().selectLibraryProgram (0);
    ScreenshotSession::settle();
    return picture;
}

void openFirstPackAndSelectPrograms (juce::TreeView& tree, bool select)
{
    auto* pack = tree.getRootItem()->getSubItem (0);
    pack->setOpen (true);

    // Picks the fourth to sixth programs, indices 3, 4 and 5. The false keeps the rows already
    // selected; with true each call would clear the others and just index 5 would remain.
    if (select)
        for (int program = 3; program < 6; ++program)
            pack->getSubItem (program)->setSelected (true, false);
}

/** The preset information dialog with its fields filled in. */
juce::Image presetInformationScene()
{
    // Fires at 300 ms, ahead of the 500 ms at which modalDialogScene() takes its picture, so the
    // fields are filled in time. Raising this delay past the other would give a picture of the
    // empty form.
    juce::Timer::callAfterDelay (300, []
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        auto* window = modal != nullptr ? dynamic_cast<juce::ResizableWindow*> (modal->getTopLevelComponent()) : nullptr;
        auto* form = window != nullptr ? dynamic_cast<ui::PresetInformationEditComponent*> (window->getContentComponent()) : nullptr;

        // If the form is not the one on screen the fields stay as they are, and the picture is
        // still taken and the dialog closed.
        if (form == nullptr)
            return;

        using Form = ui::PresetInformationEditComponent;

        for (const auto& [field, text] : { std::pair (Form::dataIdField, "velm.studio"), std::pair (Form::nameField, "Studio Pack"),
                                           std::pair (Form::authorField, "VELM Sound Design"), std::pair (Form::dateField, "2026/12/14"),
                                           std::pair (Form::copyrightField, "(c) VELM") })
            form->getTextEditor (field).setText (text);

        form->getVersionSlider().setValue (2);
        form->getProgramCountSlider().setValue (64);
    });

    return modalDialogScene ([] { ui::PresetInformationDialog::ask(); });
}

/** The Scala import dialog with a keyboard map in effect; with a scale of
    another size imported too, the note on why the map was left out. The
    import is undone afterwards. */
juce::Image scalaImportScene (bool importScale)
{
    // Picks a name not yet in use, so a folder left by another run is not touched. The whole
    // folder is deleted at the end of the scene.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("scala-scene", {});
    folder.createDirectory();
    const auto map = folder.getChildFile ("12-tone equal, A440.kbm");
    // Maps twelve keys, degrees 0 to 11, while the scale written below has seven notes. That
    // difference in size is what brings up the note on the map.
    map.replaceWithText ("! 12-tone equal, A440.kbm\n12\n0\n127\n60\n69\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    const auto scale = folder.getChildFile ("seven.scl");
    scale.replaceWithText ("! seven.scl\nSeven equal steps\n 7\n!\n 171.4\n 342.9\n 514.3\n 685.7\n 857.1\n 1028.6\n 2/1\n");

    x48061_file::ScalaDataImporter importer;
    // The map is read before the dialog opens, so the dialog shows it as in effect from the start.
    importer.readMap (map);

    if (importScale)
    {
        // The click comes at 200 ms and the picture at 500 ms, which leaves the import about 300
        // ms to run and the note to appear.
        juce::Timer::callAfterDelay (200, []
        {
            if (auto* window = dynamic_cast<juce::ResizableWindow*> (juce::Component::getCurrentlyModalComponent()))
                if (auto* content = dynamic_cast<TuningImportComponent*> (window->getContentComponent()))
                    content->getImportScalaButton().triggerClick();
        });
    }

    const auto picture = modalDialogScene ([&]
    {
        TuningImportComponent::showDialog ([&] (int command)
        {
            // Stands in for the application's command handling and reads the prepared scale
            // without a file dialog. Other commands from the dialog do nothing here.
            if (command == x48061_menu::CommandIds::importScala)
                importer.read (scale);
        });
    });

    auto& undoManager = application::ApplicationUndoManager::getInstance();

    // Undone just when a scale was imported, as otherwise there is no step of this scene to take
    // back. It has to come before the history is cleared, which would leave nothing to undo.
    if (importScale)
        undoManager.undo();

    undoManager.clearUndoHistory();
    application::DataEditStatus::getInstance().setModified (false);
    // The map is shared by all importers, not held by this one, so it would stay in effect for
    // later scenes if it were not reset.
    x48061_file::ScalaDataImporter::resetMap();
    folder.deleteRecursively();
    return picture;
}

/** The question the file flows ask about unsaved changes. */
juce::Image discardQuestionScene()
{
    // Marks the data as changed so that the checker has a question to ask. The flag is cleared
    // afterwards, since no data was really changed.
    application::DataEditStatus::getInstance().setModified (true);
    auto picture = modalDialogScene ([] { application::FileDiscardChecker ([] { return false; }).check(); });
    application::DataEditStatus::getInstance().setModified (false);
    return picture;
}

/** The error alert of a failed save. */
juce::Image writeErrorScene()
{
    // No save is run: the error code and a file name go straight to the alert.
    return modalDialogScene ([]
    {
        application::NativeFilePicker picker;
        x48061_application::FileDialogProcessor (picker, [] {})
            .showWriteError (x48061_file::writeErrorWriteData, juce::File ("/home/user/Sounds/Live Set 2026.tsrnlib"));
    });
}

/** The question before all preset packs are uninstalled, with the factory
    pack installed; the picture is taken and the question cancelled. */
juce::Image uninstallQuestionScene()
{
    auto& presets = x48061_file::PresetFileManager::getInstance();
    // The provider has to be in place before the install below asks for the pack. It hands over a
    // copy of the bytes built into this program, so no preset file is needed on disk.
    x48061_file::PresetFileManager::setFactoryPresetProvider ([]
    {
        return juce::MemoryBlock (FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize);
    });
    presets.installFactoryPresetIfNoneInstalled();

    return modalDialogScene ([]
    {
        application::NativeFilePicker picker;
        x48061_application::FileDialogProcessor (picker, [] {}).uninstallAllPresetsAndQuit();
    });
}

/** The news of a preset index that did not read, as the next start tells it. */
juce::Image presetIndexRepairScene()
{
    const auto index = x48061_file::PresetFileManager::getInstance().getPresetFolder().getChildFile (x48061_file::PresetFileManager::indexFileName);
    // Cuts the XML off in the middle of its first tag, so it cannot be parsed.
    index.replaceWithText ("<tessarine_PresetInf");
    // Dropping the instance makes the next use build a new manager, which meets the damaged index
    // as a fresh start would. The damage is written first, so the new instance cannot read the
    // intact index.
    x48061_file::PresetFileManager::deleteInstance();

    return modalDialogScene ([]
    {
        application::NativeFilePicker picker;
        x48061_application::FileDialogProcessor (picker, [] {}).tellOfPresetIndexRepair();
    });
}

// The order of the table is the order of capture. The preset install and the damaged index come
// late, and the index scene follows the one that installs the factory pack. A new scene should go
// where the state it needs holds.
std::vector<Scene> makeScenes()
{
    std::vector<Scene> scenes {
        { "main-window", mainWindowScene },
        { "main-window-microtuning", tuningPageScene },
        { "header-2x", headerCloseUpScene },
        { "program-list-selection", programListSelectionScene },
        { "program-rename-note", programRenameNoteScene },
        { "program-list-drag-move", [] (ScreenshotSession& session) { return programListDragScene (session, ui::ProgramListDragItem ({ 1, 2 }).toVar()); } },
        { "program-list-drag-preset", [] (ScreenshotSession& session) { return programListDragScene (session, ui::PresetDataDragItem (std::vector<std::uint16_t> { 0, 1 }).toVar()); } },
        { "message-dialog-ok", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::okType, "ReadErrorOpenFile"); } },
        { "message-dialog-ok-cancel", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::okCancelType, "MidiCommunicationErrorVelmUsbMidiDriver"); } },
        { "message-dialog-yes-no-cancel", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::yesNoCancelType, "FileDiscardCheckMessage"); } },
        { "recovery-question", [] (ScreenshotSession&)
          { return modalDialogScene ([] { x48061_application::LibraryRecoveryQuestion::ask (juce::Time (2026, 11, 31, 17, 42, 5)); }); } },
        { "file-changed-elsewhere-question", [] (ScreenshotSession&)
          { return modalDialogScene ([] { x48061_application::FileDialogProcessor::mayReplaceChanged (juce::File ("/home/user/My Sounds.tsrnlib")); }); } },
        { "damaged-file-question", [] (ScreenshotSession&)
          {
              return modalDialogScene ([]
              {
                  x48061_application::FileDialogProcessor::mayOpenDamaged (juce::File ("/home/user/My Sounds.tsrnlib"),
                                                                           { "Prog_007.prog_bin", "Prog_042.prog_info", "TunS_002.TunS_bin" });
              });
          } },
        { "about-box", [] (ScreenshotSession&) { return modalDialogScene ([] { ui::AboutDialog::show (ui::ApplicationImages::getSplash()); }); } },
        { "preferences-dialog", preferencesDialogScene },

        { "microtuning-scale-page0", [] (ScreenshotSession& s) { return tuningEditorScene (s, [] (TuningEditComponent& e) { e.buttonClicked (&e.getScaleButton (1)); showScalePage (e, 0); }); } },
        { "microtuning-scale-page5", [] (ScreenshotSession& s) { return tuningEditorScene (s, [] (TuningEditComponent& e) { e.buttonClicked (&e.getScaleButton (1)); showScalePage (e, 5); }); } },
        { "microtuning-scale-page10", [] (ScreenshotSession& s) { return tuningEditorScene (s, [] (TuningEditComponent& e) { e.buttonClicked (&e.getScaleButton (1)); showScalePage (e, 10); }); } },
        { "microtuning-octave", [] (ScreenshotSession& s) { return tuningEditorScene (s, [] (TuningEditComponent& e) { e.buttonClicked (&e.getOctaveButton (2)); }); } },
        { "microtuning-keys-lit", [] (ScreenshotSession& s) { return tuningEditorScene (s, [] (TuningEditComponent& e) { showScalePage (e, 5); playNotes (e, { 60, 64, 67, 31, 127 }); }); } },
        { "program-tuning-dialog", [] (ScreenshotSession&)
          {
              ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
              return modalDialogScene ([] { ProgramTuningEditComponent::showDialog(); });
          } },
        { "tuning-template-dialog", [] (ScreenshotSession& s)
          {
              // The model belongs to the main window's editor and so outlives the dialog, which
              // makes it sound to capture by reference.
              auto& model = s.getMainWindow().getMainComponent().getTuningPane().getEditor().getModel();
              return modalDialogScene ([&model] { TuningTemplateComponent::showDialog (model); });
          } },
        { "scala-import-dialog", [] (ScreenshotSession&) { return scalaImportScene (false); } },
        { "scala-import-dialog-map-left-out", [] (ScreenshotSession&) { return scalaImportScene (true); } },

        { "communication-window-running", [] (ScreenshotSession&)
          { return communicationScene (20, std::nullopt, [] (auto& dialog) { return dialog.getProgress() > 0.3; }); } },
        { "communication-window-failed", [] (ScreenshotSession&)
          { return communicationScene (0, Fault::Kind::silent, [] (auto& dialog) { return dialog.getCloseButton().isVisible(); }); } },
        { "communication-window-ports-in-use", [] (ScreenshotSession&)
          { return communicationScene (0, std::nullopt, [] (auto& dialog) { return dialog.getCloseButton().isVisible(); }, true); } },
        // Program 7 never answers: the second retry on the status line, then the record it failed on.
        { "communication-window-retrying", [] (ScreenshotSession&)
          {
              // Looks for the bracket and the number and not for words, since the status text is
              // in the language of the process. The count includes the first try, so 3 stands for
              // the second retry.
              return communicationScene (0, Fault::Kind::silent, [] (auto& dialog) { return dialog.getStatusLabel().getText().contains ("(3"); },
                                         false, Fault::Target::program, 6);
          } },
        { "communication-window-record-failed", [] (ScreenshotSession&)
          {
              return communicationScene (0, Fault::Kind::silent, [] (auto& dialog) { return dialog.getCloseButton().isVisible(); }, false,
                                         Fault::Target::program, 6);
          } },
        { "communication-window-write-refused", [] (ScreenshotSession&)
          {
              return communicationScene (0, Fault::Kind::nak, [] (auto& dialog) { return dialog.getCloseButton().isVisible(); }, false,
                                         Fault::Target::program, 4, true);
          } },
        { "write-warning", [] (ScreenshotSession&) { return modalDialogScene ([] { WriteWarningComponent::ask(); }); } },
        { "connection-check", [] (ScreenshotSession&) { return connectionCheckScene(); } },
        { "midi-monitor", [] (ScreenshotSession&) { return midiMonitorScene(); } },

        { "preset-window-packs-closed", [] (ScreenshotSession&) { return presetWindowScene ([] (juce::TreeView&) {}); } },
        { "preset-window-pack-open", [] (ScreenshotSession&) { return presetWindowScene ([] (juce::TreeView& tree) { openFirstPackAndSelectPrograms (tree, false); }); } },
        { "preset-window-selection", [] (ScreenshotSession&) { return presetWindowScene ([] (juce::TreeView& tree) { openFirstPackAndSelectPrograms (tree, true); }); } },
        { "preset-information-dialog", [] (ScreenshotSession&) { return presetInformationScene(); } },
        { "file-discard-question", [] (ScreenshotSession&) { return discardQuestionScene(); } },
        { "file-write-error", [] (ScreenshotSession&) { return writeErrorScene(); } },
        { "preset-uninstall-question", [] (ScreenshotSession&) { return uninstallQuestionScene(); } },
        { "preset-index-rebuilt", [] (ScreenshotSession&) { return presetIndexRepairScene(); } },
    };

    // Gives menu-0 to menu-3. The index is captured by value, because the functions run long after
    // this loop has ended.
    for (int index = 0; index < 4; ++index)
        scenes.push_back ({ "menu-" + juce::String (index), [index] (ScreenshotSession& session) { return menuScene (session, index); } });

    return scenes;
}

bool writePicture (const juce::Image& picture, const juce::File& file)
{
    // JUCE's file stream adds to the end of an existing file, so without the delete a second run
    // would put its picture behind the old one.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return picture.isValid() && stream.openedOk() && juce::PNGImageFormat().writeImageToStream (picture, stream);
}

/** Draws every scene in the process's language into the folder. */
int captureScenes (const juce::File& folder, const juce::String& language)
{
    // JUCE turns on Xlib's thread support and its X error handlers only in a
    // standalone application; the windows here need them as the
    // application's do (a bare display lacks atoms a window manager makes).
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    // Created after createInstance is set, and it outlives the session: the inner braces destroy
    // the windows before JUCE is shut down.
    const juce::ScopedJuceInitialiser_GUI juce;
    int status = 0;

    {
        ScreenshotSession session;

        for (const auto& scene : makeScenes())
        {
            const auto file = folder.getChildFile (scene.name + "-" + language + ".png");

            // A scene that fails is reported and remembered in the status, and the loop goes on,
            // so one bad picture does not cost the rest.
            if (writePicture (scene.capture (session), file))
            {
                std::cout << file.getFullPathName() << std::endl;
            }
            else
            {
                std::cerr << "cannot write " << file.getFullPathName() << std::endl;
                status = 1;
            }
        }
    }

    return status;
}

/** Runs this program once per language, with that language's locale. */
int captureEveryLanguage (const juce::String& program, const juce::File& folder)
{
    int status = 0;

    for (const auto& [language, locale] : { std::pair ("en", "en_US.UTF-8"), std::pair ("ja", "ja_JP.UTF-8") })
    {
        // These variables take precedence over LANG when the message language is chosen. If one
        // were left set, both children could run in the user's language whatever LANG says.
        for (const auto* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
            ::unsetenv (variable);

        ::setenv ("LANG", locale, 1);

        juce::ChildProcess child;

        // The arguments go as a list, so a folder name with spaces arrives whole. A child that
        // cannot be started ends the run at once, while one that starts and fails a scene lets the
        // next language go ahead.
        if (! child.start (juce::StringArray { program, folder.getFullPathName(), juce::String ("--language=") + language },
                           juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return 1;

        // Reads until the child closes its output, so its lines appear together when the language
        // is done, and the exit code is asked for after that.
        std::cout << child.readAllProcessOutput();

        if (child.getExitCode() != 0)
            status = 1;
    }

    return status;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER" << std::endl;
        return 2;
    }

    // A relative name is resolved against the current folder and an absolute path is taken as it
    // is. The children are given the full path.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    // A folder that already exists counts as success, so pictures can be written over an earlier
    // set.
    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << std::endl;
        return 1;
    }

    // The form in which the program calls itself: "--language=ja" gives "ja". The value goes into
    // the file names and nothing else, as the language shown comes from the locale that the parent
    // set.
    if (argc == 3 && juce::String (argv[2]).startsWith ("--language="))
        return captureScenes (folder, juce::String (argv[2]).fromFirstOccurrenceOf ("=", false, false));

    // Uses the path of the running executable and not argv[0], which may be a bare name found
    // through PATH.
    return captureEveryLanguage (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(), folder);
}
