/*
 * Runs the About component in a modal window; the content lives on the stack, so it has to outlast
 * the modal run, which it does.
 */
#include "ui/gui/AboutDialog.h"

#include "data/CBWXResource.h"
#include "ui/ModalDialogScope.h"
#include "ui/gui/AboutComponent.h"
#include "ui/gui/ModalDialogWindow.h"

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
