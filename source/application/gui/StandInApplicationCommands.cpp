/*
 * Offers quit, receive library and write library as JUCE commands with menu texts and shortcuts,
 * and carries them out. The command manager asks getAllCommands and getCommandInfo for the
 * descriptions and calls perform on invocation. Both the active state and perform depend on the
 * shared modal dialog state, so no command starts while a dialog is open.
 */
#include "application/gui/StandInApplicationCommands.h"

#include "application/CBWXResource.h"
#include "midi/MidiCommunicationManager.h"
#include "ui/ModalDialogState.h"

namespace x48061_application
{
// The function passed in must be callable, since perform calls it without a check.
StandInApplicationCommands::StandInApplicationCommands (std::function<void()> quitFlow)
    : quit (std::move (quitFlow))
{
    // Registration calls back into getAllCommands and getCommandInfo, so both must work during
    // construction.
    commandManager.registerAllCommandsForTarget (this);
    commandManager.setFirstCommandTarget (this);
}

void StandInApplicationCommands::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.addArray ({ quitCommand, receiveAllCommand, writeAllCommand });
}

void StandInApplicationCommands::getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result)
{
    const auto& texts = CBWXResource::getInstance();

    switch (commandId)
    {
        case quitCommand:
            result.setInfo (texts.getText ("MenuFileExit"), {}, "File", 0);
            result.addDefaultKeypress ('q', juce::ModifierKeys::commandModifier);
            break;
        case receiveAllCommand:
            result.setInfo (texts.getText ("MenuMidiReceiveLibrary"), {}, "MIDI", 0);
            result.addDefaultKeypress ('l', juce::ModifierKeys::commandModifier);
            break;
        case writeAllCommand:
            result.setInfo (texts.getText ("MenuMidiWriteLibrary"), {}, "MIDI", 0);
            result.addDefaultKeypress ('t', juce::ModifierKeys::commandModifier);
            break;
        default:
            return;
    }

    // This is only the state at the time of the query; perform checks again, because a dialog may
    // have opened since.
    result.setActive (! ui::ModalDialogState::getInstance().isOpen());
}

bool StandInApplicationCommands::perform (const InvocationInfo& info)
{
    // Returning false for a foreign id lets JUCE offer it to the next command target.
    if (info.commandID != quitCommand && info.commandID != receiveAllCommand && info.commandID != writeAllCommand)
        return false;

    // While a dialog is open the command counts as handled and does nothing.
    if (ui::ModalDialogState::getInstance().isOpen())
        return true;

    auto& communication = x48061_midi::MidiCommunicationManager::getInstance();

    // The ids were checked above, so the last branch can only be writeAllCommand. A new command
    // needs an entry in that check and a branch here.
    if (info.commandID == quitCommand)
        quit();
    else if (info.commandID == receiveAllCommand)
        communication.receiveLibrary();
    else
        communication.writeLibrary();

    return true;
}
} // namespace x48061_application
