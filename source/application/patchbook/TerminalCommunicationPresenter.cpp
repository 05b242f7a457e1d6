/*
 * Connects the headless presenter to the console and records how a command ended. The constructor
 * installs the two callbacks; runCommunication clears the outcome and hands over to the base
 * class, and onFinished fills in the result.
 */
#include "application/patchbook/TerminalCommunicationPresenter.h"

#include "application/patchbook/PatchbookConsole.h"
#include "data/text/CBWXResource.h"

namespace x48061_application
{
TerminalCommunicationPresenter::TerminalCommunicationPresenter (bool shouldAssumeYes) : assumeYes (shouldAssumeYes)
{
    onStateChanged = [] (const State& state)
    {
        PatchbookConsole::showProgress (state.progress, state.status);
    };

    // Captures this, so the callback writes into this very object and must not be called after the
    // presenter is gone.
    onFinished = [this] (const State& state, bool succeeded)
    {
        PatchbookConsole::endProgress();
        outcome.finalState = state;
        outcome.succeeded = succeeded;
        outcome.resultCode = state.resultCode;
    };
}

int TerminalCommunicationPresenter::runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process)
{
    // Drops the previous command's values; resultCode then stays -1 until onFinished runs.
    outcome = {};
    outcome.ran = true;
    return HeadlessCommunicationPresenter::runCommunication (title, process);
}

x48061_midi::CommunicationPresenter::WriteConfirmation TerminalCommunicationPresenter::confirmWrite()
{
    // Without a question nothing is declined, so writeDeclined keeps its value on this path.
    if (assumeYes || ! PatchbookConsole::isInputTerminal())
        return { true, false };

    const auto& resource = CBWXResource::getInstance();
    const auto confirmed = PatchbookConsole::askYesNo (resource.getText ("WriteWarningDialogLine1") + " "
                                                       + resource.getText ("WriteWarningDialogLine2"));
    outcome.writeDeclined = ! confirmed;
    return { confirmed, false };
}

bool TerminalCommunicationPresenter::confirmDriverWarning()
{
    // A warning only: the command goes on, as after OK in the application.
    PatchbookConsole::printErrorLine (CBWXResource::getInstance().getText ("MidiCommunicationErrorVelmUsbMidiDriver"));
    return true;
}
} // namespace x48061_application
