/*
 * Runs the About box modally; the content can live on the stack because run() returns only after
 * the dialog has closed.
 */
#include "ui/gui/dialogs/AboutDialog.h"

#include "data/text/CBWXResource.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/AboutComponent.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace ui
{
void AboutDialog::show (const juce::Image& splash)
{
    const ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    AboutComponent content (splash);
    ModalDialogWindow::run (CBWXResource::getInstance().getText ("AboutDialogTitle"), content);
}
} // namespace ui
