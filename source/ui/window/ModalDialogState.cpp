/*
 * Holds the open flag and tells observers later, from the message loop, when it has changed.
 */
#include "ui/window/ModalDialogState.h"

namespace ui
{
ModalDialogState::~ModalDialogState()
{
    cancelPendingUpdate();
}

void ModalDialogState::setOpen (bool shouldBeOpen)
{
    if (open == shouldBeOpen)
        return;

    open = shouldBeOpen;
    // Triggers still pending are merged, so opening and closing in quick succession may reach
    // observers as one call.
    triggerAsyncUpdate();
}

void ModalDialogState::handleAsyncUpdate()
{
    callListeners ([] (ModalDialogStateObserver& observer) { observer.modalDialogStateChanged(); });
}
} // namespace ui
