/*
 * Answers the communication layer's requests by opening the matching dialog and turning its result
 * into the value the interface asks for. It keeps no state, so each call stands alone.
 */
#include "application/gui/DialogCommunicationPresenter.h"

#include "data/text/CBWXResource.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/dialogs/DialogWithNoCloseButton.h"
#include "ui/gui/dialogs/WriteWarningComponent.h"

namespace x48061_application
{
int DialogCommunicationPresenter::runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process)
{
    return midi::DialogWithNoCloseButton::showCommunication (title, process);
}

x48061_midi::CommunicationPresenter::WriteConfirmation DialogCommunicationPresenter::confirmWrite()
{
    const auto answer = WriteWarningComponent::ask();
    // Both parts of the answer go back to the caller; nothing is remembered here about skipping
    // the next question.
    return { answer.confirmed, answer.dontConfirmNext };
}

bool DialogCommunicationPresenter::confirmDriverWarning()
{
    // Only the first button counts as consent, so any other result is a refusal.
    const auto& resource = CBWXResource::getInstance();

    // Refused without a question while another dialog is open.
    return ui::AlertDialog::show (AlertDialogComponent::okCancelType,
                                  resource.getText ("MidiCommunicationErrorVelmUsbMidiDriverTitle"),
                                  resource.getText ("MidiCommunicationErrorVelmUsbMidiDriver"))
           == AlertDialogComponent::button1Result;
}
} // namespace x48061_application
