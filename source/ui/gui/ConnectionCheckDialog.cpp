#include "ui/gui/ConnectionCheckDialog.h"

#include "data/CBWXResource.h"
#include "ui/ModalDialogScope.h"
#include "ui/gui/ConnectionCheckComponent.h"
#include "ui/gui/ModalDialogWindow.h"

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
