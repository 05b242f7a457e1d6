/*
 * Runs one message dialog and returns its button's result.
 */
#include "ui/gui/dialogs/AlertDialog.h"

#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace ui
{
int AlertDialog::show (int type, const juce::String& title, const juce::String& message,
                       const juce::String& button1Text, const juce::String& button2Text, const juce::String& button3Text)
{
    const ModalDialogScope scope;

    // The 0 is also the result for Cancel, so callers cannot tell a dialog that was not shown from
    // a cancelled one.
    if (! scope.ownsDialogState())
        return 0;

    AlertDialogComponent content (type, message, { button1Text, button2Text, button3Text });
    return ModalDialogWindow::run (title, content);
}
} // namespace ui
