#include "application/gui/ApplicationMenuCommands.h"

#include "data/ApplicationUndoManager.h"
#include "data/SelectedProgramStatus.h"
#include "data/SelectedTuningSlot.h"
#include "midi/MidiCommunicationManager.h"
#include "ui/ModalDialogState.h"
#include "ui/gui/AboutDialog.h"
#include "ui/gui/PresetWindowManager.h"

namespace x48061_menu
{
ApplicationMenuCommands::ApplicationMenuCommands()
{
    for (int id = CommandIds::first; id <= CommandIds::last; ++id)
        names[(size_t) (id - CommandIds::first)] = ApplicationCommandTable::lookUpName (id);
}

ApplicationMenuCommands::~ApplicationMenuCommands() = default;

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
    if (! ApplicationCommandTable::contains (commandId))
        return;

    const auto& entry = ApplicationCommandTable::get (commandId);
    result.setInfo (names[(size_t) (commandId - CommandIds::first)], {}, entry.category, 0);

    if (const auto key = ApplicationCommandTable::getDefaultKeyPress (commandId); key.isValid())
        result.addDefaultKeypress (key.getKeyCode(), key.getModifiers());

    result.setActive (! ui::ModalDialogState::getInstance().isOpen() && ruleHolds (entry.rule));
}

bool ApplicationMenuCommands::perform (const InvocationInfo& info)
{
    const auto commandId = (int) info.commandID;

    if (! ApplicationCommandTable::contains (commandId) || commandId == CommandIds::renameProgram)
        return false;

    // A command that arrives while a dialog is open (an outdated menu, a key
    // that reached the main window) is swallowed.
    if (! ui::ModalDialogState::getInstance().isOpen())
        performCommand (commandId);

    return true;
}

void ApplicationMenuCommands::performCommand (int commandId)
{
    const auto communication = [] () -> x48061_midi::MidiCommunicationManager& { return x48061_midi::MidiCommunicationManager::getInstance(); };
    const auto tuningSlot = [] { return x48061_data::SelectedTuningSlot::getInstance().getSlot(); };

    switch (commandId)
    {
        case CommandIds::saveLibrary:             call (flows.save); break;
        case CommandIds::saveLibraryAs:           call (flows.saveAs); break;
        case CommandIds::quit:                    call (flows.quit); break;
        case CommandIds::undo:                    undo(); break;
        case CommandIds::redo:                    redo(); break;
        case CommandIds::receiveAll:              communication().receiveLibrary(); break;
        case CommandIds::writeAll:                communication().writeLibrary(); break;
        case CommandIds::receiveSelectedPrograms: communication().receiveSelectedPrograms(); break;
        case CommandIds::writeSelectedPrograms:   communication().writeSelectedPrograms(); break;
        case CommandIds::receiveTuning:           communication().receiveTuning (tuningSlot()); break;
        case CommandIds::writeTuning:             communication().writeTuning (tuningSlot()); break;
        case CommandIds::transmitCurrentTuning:   communication().transmitCurrentTuning (tuningSlot()); break;
        case CommandIds::openPresetWindow:        x48061_ui::PresetWindowManager::getInstance().showWindow(); break;
        case CommandIds::about:                   showAbout(); break;
        case CommandIds::openDebugWindow:         openDebugWindow(); break;

        // The file, clipboard, tuning-dialog, preferences and preset-window
        // flows of the other commands are not part of this build yet.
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
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    if (undoManager.canRedo())
        undoManager.redo();
}

void ApplicationMenuCommands::showAbout()
{
    ui::AboutDialog::show (flows.getSplashImage != nullptr ? flows.getSplashImage() : juce::Image());
}

void ApplicationMenuCommands::openDebugWindow()
{
    if (debugWindow == nullptr)
        debugWindow = std::make_unique<x48061_debug::DebugWindow>();

    debugWindow->setVisible (true);
    debugWindow->toFront (true);
}

void ApplicationMenuCommands::call (const std::function<void()>& flow)
{
    if (flow != nullptr)
        flow();
}
} // namespace x48061_menu
