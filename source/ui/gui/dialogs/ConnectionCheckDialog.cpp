#include "ui/gui/dialogs/ConnectionCheckDialog.h"

#include "data/text/CBWXResource.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/ConnectionCheckComponent.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace ui
{
void ConnectionCheckDialog::show()
{
    const ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    ConnectionCheckComponent content;

    // Starts inside the window's modal loop, once the window is on the screen.
    juce::MessageManager::callAsync ([safeContent = juce::Component::SafePointer<ConnectionCheckComponent> (&content)]
    {
        if (safeContent != nullptr)
            safeContent->begin();
    });

    ModalDialogWindow::run (CBWXResource::getInstance().getText ("ConnectionCheckWindowTitle"), content);
}
} // namespace ui
