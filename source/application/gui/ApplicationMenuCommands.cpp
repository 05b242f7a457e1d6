/*
 * Describes the application's commands to JUCE's command manager and carries them out. The manager
 * reads name, category, keys and enabled state through getCommandInfo, and an invoked command goes
 * through perform to performCommand, which hands it to a file flow, the MIDI manager, the
 * clipboard, the undo history or a dialog. The file flows and the splash picture come from
 * setFlows; until that is called, the file commands do nothing. The shared modal dialog state is
 * checked in perform and not in performCommand, which lets the tuning import dialog run its
 * commands while it is open itself.
 */
#include "application/gui/ApplicationMenuCommands.h"

#include "application/gui/FileDialogProcessor.h"
#include "ui/gui/preferences/PreferencesDialog.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/clipboard/ProgramClipboard.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AboutDialog.h"
#include "ui/gui/programlist/CBWXClipboard.h"
#include "ui/gui/dialogs/ConnectionCheckDialog.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "ui/gui/tuning/ProgramTuningEditComponent.h"
#include "ui/gui/tuning/TuningImportComponent.h"

namespace x48061_menu
{
// Looks the names up once, because getCommandInfo is asked again at each refresh of the command
// states. The text resource must therefore have its language set before this object is made.
ApplicationMenuCommands::ApplicationMenuCommands()
{
    for (int id = CommandIds::first; id <= CommandIds::last; ++id)
        names[(size_t) (id - CommandIds::first)] = ApplicationCommandTable::lookUpName (id);
}

ApplicationMenuCommands::~ApplicationMenuCommands() = default;

// Reads the selection and the undo history afresh on each call and keeps no result. With three
// programs selected, programsSelected holds and exactlyOneProgramSelected does not; with none
// selected, both fail.
bool ApplicationMenuCommands::ruleHolds (ApplicationCommandTable::Rule rule)
{
    using Rule = ApplicationCommandTable::Rule;

    switch (rule)
    {
        case Rule::exactlyOneProgramSelected: return ui::SelectedProgramStatus::getInstance().getNumSelected() == 1;
        case Rule::programsSelected:          return ui::SelectedProgramStatus::getInstance().getNumSelected() > 0;
        case Rule::canUndo:                   return application::ApplicationUndoManager::getInstance().canUndo();
        case Rule::canRedo:                   return application::ApplicationUndoManager::getInstance().canRedo();
        case Rule::always:                    break;
    }

    return true;
}

// JUCE goes on to this target when the present one does not handle a command.
juce::ApplicationCommandTarget* ApplicationMenuCommands::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

void ApplicationMenuCommands::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (int id = CommandIds::first; id <= CommandIds::last; ++id)
        commands.add (id);
}

void ApplicationMenuCommands::getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result)
{
    // An unknown id leaves the result as the caller passed it in.
    if (! ApplicationCommandTable::contains (commandId))
        return;

    const auto& entry = ApplicationCommandTable::get (commandId);
    result.setInfo (names[(size_t) (commandId - CommandIds::first)], {}, entry.category, 0);

    // These are defaults, which the command manager turns into key mappings when the command is
    // registered. An invalid key press is left out, so that the command starts with no mapping.
    if (const auto key = ApplicationCommandTable::getDefaultKeyPress (commandId); key.isValid())
        result.addDefaultKeypress (key.getKeyCode(), key.getModifiers());

    // This must follow setInfo, which replaces the flags in which setActive records the disabled
    // state. An open dialog disables a command whatever its rule says.
    result.setActive (! ui::ModalDialogState::getInstance().isOpen() && ruleHolds (entry.rule));
}

bool ApplicationMenuCommands::perform (const InvocationInfo& info)
{
    const auto commandId = (int) info.commandID;

    // The table describes renameProgram, but performCommand has no case for it. Returning false
    // tells the caller that this target did not carry the command out.
    if (! ApplicationCommandTable::contains (commandId) || commandId == CommandIds::renameProgram)
        return false;

    // A command that arrives while a dialog is open (an outdated menu, a key
    // that reached the main window) is swallowed.
    if (! ui::ModalDialogState::getInstance().isOpen())
        performCommand (commandId);

    // True is returned for a swallowed command as well; false would let JUCE offer it to the next
    // target, the application object.
    return true;
}

// Tests neither the dialog state nor the command's rule: perform does the first, and the command
// manager asks for the enabled state before it invokes a command. A new caller has to settle both
// for itself.
void ApplicationMenuCommands::performCommand (int commandId)
{
    // A lambda, so that the MIDI manager is fetched only by the commands that use it. The written
    // return type is needed, since a deduced one would drop the reference and ask for a copy.
    const auto communication = [] () -> x48061_midi::MidiCommunicationManager& { return x48061_midi::MidiCommunicationManager::getInstance(); };
    // The slot is read when the command runs, so the command acts on the tuning selected at that
    // moment.
    const auto tuningSlot = [] { return x48061_data::SelectedTuningSlot::getInstance().getSlot(); };
    // The system clipboard is declared first and so outlives the program clipboard built on it.
    // Both are made anew for each command, so nothing held in these two objects carries over from
    // a copy to a later paste.
    CBWXClipboard systemClipboard;
    x48061_data::ProgramClipboard clipboard (systemClipboard);

    // Only openLibrary and loadSingleProgram pass true to runFileFlow, to have the data change
    // announced afterwards.
    switch (commandId)
    {
        case CommandIds::newLibrary:              runFileFlow (&FileDialogProcessor::newLibrary); break;
        case CommandIds::openLibrary:             runFileFlow (&FileDialogProcessor::open, true); break;
        case CommandIds::saveLibrary:             runFileFlow (&FileDialogProcessor::save); break;
        case CommandIds::saveLibraryAs:           runFileFlow (&FileDialogProcessor::saveAs); break;
        case CommandIds::loadSingleProgram:       runFileFlow (&FileDialogProcessor::loadSingleProgram, true); break;
        case CommandIds::saveSingleProgram:       runFileFlow (&FileDialogProcessor::saveSingleProgram); break;
        case CommandIds::loadSingleScale:         runFileFlow (&FileDialogProcessor::loadSingleScale); break;
        case CommandIds::saveSingleScale:         runFileFlow (&FileDialogProcessor::saveSingleScale); break;
        case CommandIds::importScala:             runFileFlow (&FileDialogProcessor::importScala); break;
        case CommandIds::importMap:               runFileFlow (&FileDialogProcessor::importMap); break;
        case CommandIds::exportScala:             runFileFlow (&FileDialogProcessor::exportScala); break;
        case CommandIds::importPresetFile:        runFileFlow (&FileDialogProcessor::importPreset); break;
        case CommandIds::importToneDrafterFile:   runFileFlow (&FileDialogProcessor::importToneDrafterFile); break;
        case CommandIds::makePresetFile:          runFileFlow (&FileDialogProcessor::makePresetFile); break;
        case CommandIds::quit:                    runFileFlow (&FileDialogProcessor::quit); break;
        case CommandIds::uninstallPresetsAndQuit: runFileFlow (&FileDialogProcessor::uninstallAllPresetsAndQuit); break;
        case CommandIds::openImportScalaDialog:   openImportScalaDialog(); break;
        case CommandIds::loadTuningTemplate:      call (flows.loadTuningTemplate); break;
        case CommandIds::editProgramTuning:       ProgramTuningEditComponent::showDialog(); break;
        case CommandIds::cut:                     clipboard.cutPrograms(); break;
        case CommandIds::copy:                    clipboard.copyPrograms(); break;
        case CommandIds::paste:                   clipboard.pastePrograms(); break;
        case CommandIds::clear:                   clipboard.clearPrograms(); break;
        case CommandIds::undo:                    undo(); break;
        case CommandIds::redo:                    redo(); break;
        case CommandIds::receiveAll:              communication().receiveLibrary(); break;
        case CommandIds::writeAll:                communication().writeLibrary(); break;
        case CommandIds::receiveSelectedPrograms: communication().receiveSelectedPrograms(); break;
        case CommandIds::writeSelectedPrograms:   communication().writeSelectedPrograms(); break;
        case CommandIds::receiveTuning:           communication().receiveTuning (tuningSlot()); break;
        case CommandIds::writeTuning:             communication().writeTuning (tuningSlot()); break;
        case CommandIds::transmitCurrentTuning:   communication().transmitCurrentTuning (tuningSlot()); break;
        case CommandIds::preferences:             x48061_preferences::PreferencesDialog::show (midi::MidiDeviceManager::getInstance()); break;
        case CommandIds::openPresetWindow:        x48061_ui::PresetWindowManager::getInstance().showWindow(); break;
        case CommandIds::about:                   showAbout(); break;
        case CommandIds::openDebugWindow:         openDebugWindow(); break;
        case CommandIds::checkConnection:         ui::ConnectionCheckDialog::show(); break;
        // An id without a case, such as renameProgram, ends here with no effect.
        default: break;
    }
}

void ApplicationMenuCommands::undo()
{
    // Checked again here: a menu drawn before the history changed must not
    // undo past it.
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    if (undoManager.canUndo())
        undoManager.undo();
}

void ApplicationMenuCommands::redo()
{
    // Tested again for the same reason as in undo: the history may have moved on since the command
    // was shown as enabled.
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    if (undoManager.canRedo())
        undoManager.redo();
}

void ApplicationMenuCommands::openImportScalaDialog()
{
    // The dialog's buttons are the import commands. They run here by id past
    // the open-dialog check, which would otherwise refuse them: the dialog
    // that is open is the one asking. For as long as a button's flow runs,
    // the dialog lends it the modal dialog state, so that the flow's file
    // dialog and its error alert can open above it; the import dialog itself
    // stays modal meanwhile, so nothing else can start.
    TuningImportComponent::showDialog ([this] (int commandId)
    {
        auto& dialogState = ui::ModalDialogState::getInstance();
        // The earlier state is put back rather than a plain true. Usually it goes from open to
        // closed while the command runs, then to open again. This relies on performCommand
        // returning only when the flow has ended. The callback uses this object, which must live
        // as long as the dialog can call it.
        const auto wasOpen = dialogState.isOpen();
        dialogState.setOpen (false);
        performCommand (commandId);
        dialogState.setOpen (wasOpen);
    });
}

void ApplicationMenuCommands::showAbout()
{
    // Without a splash flow, the dialog is given a null image.
    ui::AboutDialog::show (flows.getSplashImage != nullptr ? flows.getSplashImage() : juce::Image());
}

void ApplicationMenuCommands::openDebugWindow()
{
    // The window is made on first use and kept, so a later command shows the same one again. Until
    // then getDebugWindow returns null.
    if (debugWindow == nullptr)
        debugWindow = std::make_unique<x48061_debug::DebugWindow>();

    // The window may exist but be hidden, so it is made visible first; toFront then raises it and
    // gives it the keyboard focus.
    debugWindow->setVisible (true);
    debugWindow->toFront (true);
}

void ApplicationMenuCommands::call (const std::function<void()>& flow)
{
    // Calling an empty std::function would throw std::bad_function_call, so a flow that was not
    // set is skipped.
    if (flow != nullptr)
        flow();
}

// Takes a pointer to the member function, so that one null check serves all the file commands. The
// flow's own result is dropped. Without a processor the method returns before the announcement
// too; otherwise the announcement comes after the flow, when listeners can read the library as the
// flow left it.
void ApplicationMenuCommands::runFileFlow (bool (FileDialogProcessor::*flow)(), bool announceDataChange)
{
    if (flows.fileDialogs == nullptr)
        return;

    (flows.fileDialogs->*flow)();

    // Open and Load Single Program tell the views about the library again
    // whether or not they completed.
    if (announceDataChange)
        data::DataChangeBroadcaster::getInstance().notifyDataChanged();
}
} // namespace x48061_menu
