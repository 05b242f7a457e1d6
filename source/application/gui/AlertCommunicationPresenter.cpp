#include "application/gui/AlertCommunicationPresenter.h"

#include "data/CBWXResource.h"
#include "midi/MidiCommunicationSession.h"
#include "ui/ModalDialogScope.h"
#include "ui/gui/AlertDialog.h"
#include "ui/gui/AlertDialogComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_application
{
namespace
{
juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}

constexpr int cancelResult = 1;
constexpr int pollIntervalMs = 10;
} // namespace

int AlertCommunicationPresenter::runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process)
{
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return 1;

    double progress = 0.0;
    juce::AlertWindow window (title, process.getStatusMessage(), juce::MessageBoxIconType::NoIcon);
    window.addProgressBarComponent (progress);
    window.addButton (text ("CommonCancel"), cancelResult, juce::KeyPress (juce::KeyPress::escapeKey));

    // Made after the window and so ended before it: the session waits for its
    // thread, and no state change can reach a window that has gone.
    midi::MidiCommunicationSession session (process);

    const auto message = [&]
    {
        if (session.hasPortFailure())
            return midi::MidiCommunicationSession::getPortFailureMessage();

        const auto detail = process.getDetailMessage();
        return detail.isEmpty() ? process.getStatusMessage() : process.getStatusMessage() + "\n" + detail;
    };

    session.onStateChanged = [&]
    {
        progress = process.getProgress();
        window.setMessage (message());
    };

    window.enterModalState (true);
    session.start();

    // The Cancel button ends the window's modal state; the process is asked to
    // stop and the window stays until the thread has ended. When the
    // application quits meanwhile, the loop no longer delivers the thread's end:
    // the process is cancelled and the session waits for its thread as it goes.
    auto quitting = false;

    while (! session.isFinished())
    {
        if (! window.isCurrentlyModal())
        {
            if (process.isCancelable() && ! session.isCancelRequested())
                session.cancel();

            window.enterModalState (true);
        }

        if (! juce::MessageManager::getInstance()->runDispatchLoopUntil (pollIntervalMs))
        {
            quitting = true;
            session.cancel();
            break;
        }
    }

    window.exitModalState (0);
    window.setVisible (false);

    if (quitting)
        return 1;

    if (! session.isSucceeded() && ! session.isCancelRequested())
        juce::AlertWindow::showMessageBox (juce::MessageBoxIconType::WarningIcon, title, message(), text ("CommonOK"));

    return session.getResult();
}

x48061_midi::CommunicationPresenter::WriteConfirmation AlertCommunicationPresenter::confirmWrite()
{
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return {};

    juce::AlertWindow window (text ("WriteWarningDialogTitle"),
                              text ("WriteWarningDialogLine1") + "\n" + text ("WriteWarningDialogLine2"),
                              juce::MessageBoxIconType::WarningIcon);
    juce::ToggleButton dontConfirmNext (text ("WriteWarningDialogDontConfirmNext"));
    dontConfirmNext.setSize (320, 24);
    window.addCustomComponent (&dontConfirmNext);
    window.addButton (text ("CommonOK"), 1, juce::KeyPress (juce::KeyPress::returnKey));
    window.addButton (text ("CommonCancel"), 0, juce::KeyPress (juce::KeyPress::escapeKey));

    const auto confirmed = window.runModalLoop() == 1;
    window.removeCustomComponent (0);
    return { confirmed, confirmed && dontConfirmNext.getToggleState() };
}

bool AlertCommunicationPresenter::confirmDriverWarning()
{
    // Refused without a question while another dialog is open.
    return ui::AlertDialog::show (AlertDialogComponent::okCancelType,
                                  text ("MidiCommunicationErrorVelmUsbMidiDriverTitle"),
                                  text ("MidiCommunicationErrorVelmUsbMidiDriver"))
           == AlertDialogComponent::button1Result;
}
} // namespace x48061_application
