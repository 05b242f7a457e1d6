/*
 * Runs one MIDI process in a modal window and turns its outcome into 0 or 1. The static
 * showCommunication builds the window around a MidiCommunicationDialog, starts the process and
 * blocks in the modal loop. While that loop runs, a shared static pointer lets
 * stopRunningCommunication reach the dialog. Stop and close requests both go through its Cancel
 * button.
 */
#include "ui/gui/dialogs/DialogWithNoCloseButton.h"

#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/DialogOwner.h"
#include "ui/gui/dialogs/MidiCommunicationDialog.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace midi
{
// The 0 asks for no title bar buttons; true puts the window on the desktop at once, which gives
// DialogOwner::assign a peer to work with.
DialogWithNoCloseButton::DialogWithNoCloseButton (const juce::String& title, std::unique_ptr<MidiCommunicationDialog> content)
    : juce::DocumentWindow (title, juce::Colours::white, 0, true)
{
    // The library's own title bar: a native one would bring the window
    // manager's close button back.
    setUsingNativeTitleBar (false);
    setContentOwned (content.release(), true);
    setResizable (false, false);
}

int DialogWithNoCloseButton::showCommunication (const juce::String& title, MidiCommunicationProcess& process)
{
    const ui::ModalDialogScope scope;

    // Leaves before begin, so a refused process is never started.
    if (! scope.ownsDialogState())
        return MidiCommunicationDialog::failedResult;

    auto content = std::make_unique<MidiCommunicationDialog> (process);
    auto& dialog = *content;
    DialogWithNoCloseButton window (title, std::move (content));

    // Taken before the dialog shows and can become active itself. The pointer turns null if that
    // window is deleted during the loop.
    const juce::Component::SafePointer<juce::Component> owner (juce::TopLevelWindow::getActiveTopLevelWindow());
    window.centreAroundComponent (owner.getComponent(), window.getWidth(), window.getHeight());
    ui::DialogOwner::assign (window);
    window.setVisible (true);
    window.enterModalState (true);
    dialog.grabKeyboardFocus();
    // Declared after the window and so destroyed before it: the shared pointer is restored before
    // the content it names is deleted.
    const juce::ScopedValueSetter<MidiCommunicationDialog*> shown (openDialog(), &dialog);
    // Must follow enterModalState, because closeWindow ignores a window that is not modal.
    dialog.begin();
    window.runModalLoop();
    window.setVisible (false);
    ui::ModalDialogWindow::returnKeyboardTo (owner.getComponent());

    // The loop also ends when the application quits meanwhile: only a process
    // that really succeeded counts as success. Deleting the content stops a
    // thread that still runs and waits for it.
    return dialog.isSucceeded() ? MidiCommunicationDialog::succeededResult : MidiCommunicationDialog::failedResult;
}

MidiCommunicationDialog*& DialogWithNoCloseButton::openDialog() noexcept
{
    static MidiCommunicationDialog* dialog = nullptr;
    return dialog;
}

bool DialogWithNoCloseButton::stopRunningCommunication()
{
    auto* dialog = openDialog();

    // A failed process may still have its window open, waiting for OK; that counts as ended.
    if (dialog == nullptr || dialog->isFinished())
        return false;

    if (auto& cancel = dialog->getCancelButton(); cancel.isVisible() && cancel.isEnabled())
        cancel.triggerClick();

    return true;
}

void DialogWithNoCloseButton::closeButtonPressed()
{
    if (auto* dialog = dynamic_cast<MidiCommunicationDialog*> (getContentComponent()))
    {
        auto& cancel = dialog->getCancelButton();

        if (cancel.isVisible() && cancel.isEnabled())
            cancel.triggerClick();
    }
}

bool DialogWithNoCloseButton::keyPressed (const juce::KeyPress& key)
{
    if (auto* content = getContentComponent())
        return content->keyPressed (key);

    return false;
}
} // namespace midi
